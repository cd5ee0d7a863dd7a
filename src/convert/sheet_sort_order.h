#pragma once

#include "common/value.h"

#include <QString>

#include <optional>
#include <vector>

namespace partwright::convert {

// The order in which the spreadsheet's Sort puts key cells, ascending: numbers by value, then
// texts by the Chinese collation without case (Latin text alphabetically, Chinese by pinyin),
// then booleans (FALSE first); empty cells last. The conversion sorts its list in memory by this
// order, so that the sheet comes out as the spreadsheet's own Sort would leave it.
class SheetSortColumn {
 public:
  explicit SheetSortColumn(const std::vector<Value>& cells);
  // Negative, 0 or positive for the cells at positions a and b.
  int compare(std::size_t a, std::size_t b) const;

 private:
  struct Key {
    int kind = 3;  // 0 number, 1 text, 2 boolean, 3 empty
    double number = 0;
    int textRank = 0;  // equal texts in the collation share a rank
  };
  std::vector<Key> keys_;
};

// What a cell of General format stores when the text is entered: the number a plain decimal
// text stands for ("0805", " 12 ", "1E3", "-2.5"), an empty cell for the empty text, else the
// text.
Value typedGeneralEntry(const QString& text);

}  // namespace partwright::convert
