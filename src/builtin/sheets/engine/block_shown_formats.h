#pragma once

#include "builtin/sheets/engine/format_table.h"

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace partwright::builtin::sheets {

// What the positions of a block show without a cell of their own (a row's format, else a
// column's, else the default), looked up once for the block instead of once per position. Only
// reads once made: threads may share it.
class BlockShownFormats {
 public:
  // The positions of one row of the block: the row's format, else each column's.
  struct Row {
    std::optional<FormatId> whole;
    const FormatId* columns = nullptr;  // columns[0] is the block's left column

    // OFFSET counts from the block's left column.
    FormatId at(int offset) const { return whole ? *whole : columns[offset]; }
  };

  BlockShownFormats(const std::map<int, FormatId>& rowFormats,
                    const std::map<int, FormatId>& columnFormats, int left, int right)
      : rowFormats_(rowFormats),
        columns_(static_cast<std::size_t>(right - left + 1), FormatTable::DefaultId) {
    for (auto it = columnFormats.lower_bound(left); it != columnFormats.end() && it->first <= right;
         ++it)
      columns_[static_cast<std::size_t>(it->first - left)] = it->second;
  }

  Row ofRow(int row) const {
    if (!rowFormats_.empty())
      if (auto it = rowFormats_.find(row); it != rowFormats_.end()) return {it->second, nullptr};
    return {std::nullopt, columns_.data()};
  }

 private:
  const std::map<int, FormatId>& rowFormats_;
  std::vector<FormatId> columns_;
};

}  // namespace partwright::builtin::sheets
