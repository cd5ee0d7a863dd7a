#pragma once

#include "common/sort_collator.h"
#include "common/value.h"

#include <cstddef>
#include <vector>

namespace partwright {

// The collation of sort keys: Chinese (zh_CN), without case, Latin text alphabetically and before
// Chinese text, Chinese by pinyin.
SortCollator makeSortCollator();

// One sort key over a column of cells, in the order a spreadsheet's Sort puts them, ascending:
// numbers by value, then texts by the sort collation, then booleans (FALSE first); empty cells
// (and empty texts, which a sheet does not keep) last. Each distinct text is collated once, so a
// comparison compares two integers.
class SortKeyColumn {
 public:
  explicit SortKeyColumn(const std::vector<Value>& cells);

  // Negative, 0 or positive for the cells at positions a and b; DESCENDING reverses the order of
  // filled cells, and empty cells stay last either way.
  int compare(std::size_t a, std::size_t b, bool descending = false) const;

 private:
  struct Key {
    int kind = 3;  // 0 number, 1 text, 2 boolean, 3 empty
    double number = 0;
    int textRank = 0;  // equal texts in the collation share a rank
  };
  std::vector<Key> keys_;
};

}  // namespace partwright
