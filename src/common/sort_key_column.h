#pragma once

#include "common/sort_collator.h"
#include "common/value.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace partwright {

// The collation of sort keys: Chinese (zh_CN), without case, Latin text alphabetically and before
// Chinese text, Chinese by pinyin.
SortCollator makeSortCollator();

// One sort key over a column of cells, in the order a spreadsheet's Sort puts them, ascending:
// numbers by value, then texts by the sort collation, then booleans (FALSE first); empty cells
// (and empty texts, which a sheet does not keep) last. Each distinct text is collated once and
// each cell gets a rank in that order, so a comparison compares two integers.
class SortKeyColumn {
 public:
  explicit SortKeyColumn(const std::vector<Value>& cells);

  // Negative, 0 or positive for the cells at positions a and b; DESCENDING reverses the order of
  // filled cells, and empty cells stay last either way.
  int compare(std::size_t a, std::size_t b, bool descending = false) const;

  // The ascending order as one integer per position: equal cells share a rank, a smaller rank
  // sorts first, empty cells have the largest. Every rank is below rankCount().
  const std::vector<std::uint32_t>& ranks() const { return ranks_; }
  std::uint32_t rankCount() const { return emptyRank_ + 1; }

 private:
  std::vector<std::uint32_t> ranks_;
  std::uint32_t emptyRank_ = 0;
};

}  // namespace partwright
