#pragma once

#include <QString>

#include <cstddef>
#include <vector>

namespace partwright {

// The texts of a list sorted into groups of equal texts (compared exactly), numbered in the
// order their first texts stand in the list.
struct EqualTextGroups {
  std::vector<std::size_t> groupOf;       // per position of the list
  std::vector<std::size_t> firstOfGroup;  // the position where each group's text first stands
};

// Groups a long list in chunks on every core; the result is the same as one pass in list order
// would give. Lists shorter than minimumChunk are grouped on the calling thread.
EqualTextGroups groupEqualTexts(const std::vector<QString>& texts, std::size_t minimumChunk = 8192);

}  // namespace partwright
