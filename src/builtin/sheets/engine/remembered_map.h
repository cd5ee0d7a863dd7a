#pragma once

#include "builtin/sheets/engine/format_table.h"

#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

namespace partwright::builtin::sheets {

// A block's format map with its answers kept. The map gives one format for one format, so it is
// asked once for each format, at the first position that shows it: the formats it adds to the
// table are added in the order a walk position by position adds them.
class RememberedMap {
 public:
  // FORMATS: the size of the format table, which every format asked about lies below.
  RememberedMap(const std::function<FormatId(FormatId)>& map, qsizetype formats)
      : map_(map), answers_(static_cast<std::size_t>(formats), kNotAsked) {}

  FormatId operator()(FormatId id) {
    if (id < answers_.size() && answers_[id] != kNotAsked) return answers_[id];
    return ask(id);
  }

  // The answers so far, by the format asked about; kNotAsked where none.
  const std::vector<FormatId>& answers() const { return answers_; }

  static constexpr FormatId kNotAsked = std::numeric_limits<FormatId>::max();

 private:
  FormatId ask(FormatId id) {
    if (id >= answers_.size()) answers_.resize(std::size_t{id} + 1, kNotAsked);
    const FormatId answer = map_(id);
    answers_[id] = answer;
    return answer;
  }

  const std::function<FormatId(FormatId)>& map_;
  std::vector<FormatId> answers_;
};

}  // namespace partwright::builtin::sheets
