#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace partwright {

// The texts of a list sorted into groups of equal texts (compared exactly), numbered in the
// order their first texts stand in the list.
struct EqualTextGroups {
  std::vector<std::size_t> groupOf;       // per position of the list
  std::vector<std::size_t> firstOfGroup;  // the position where each group's text first stands
};

// Groups the texts TEXTAT(0) .. TEXTAT(COUNT - 1) in chunks on every core; the result is the same
// as one pass in list order would give. TEXTAT is called from several threads at once, so it may
// only read; each text is made when it is needed and dropped once compared, rather than all of
// them held at once. Lists shorter than minimumChunk are grouped on the calling thread.
EqualTextGroups groupEqualTexts(std::size_t count,
                                const std::function<QString(std::size_t)>& textAt,
                                std::size_t minimumChunk = 8192);

}  // namespace partwright
