#pragma once

#include "common/value.h"

#include <QString>

#include <vector>

namespace partwright::bomeditor {

class BOM_View;

// One row of the designator listing: a designator and its line's code, name and specification.
struct ListedDesignator {
  QString designator;
  Value code;
  Value name;
  Value specification;
};

// The designators of a standard BOM block read by position (column 7 the list, 2 to 4 the
// line's code, name and specification), from block row 2 on, in order.
std::vector<ListedDesignator> listDesignators(const ValueTable& block, const QString& separator);

// The pairs of equal designators: how many there are, and the 1-based listing positions that
// take part in one.
struct DuplicatePairs {
  int pairs = 0;
  std::vector<int> positions;
};
DuplicatePairs findDuplicates(const std::vector<Value>& designators);

// "检查位号": the designators of sheet 1, one per row of a listing sheet, duplicates in red.
void CheckRefDes(BOM_View& view);
// "清除备注": column K of the active sheet below the header emptied.
void ClearRemarks(BOM_View& view);
// "删除-NC": the "NC" lines and runs of blank-spec rows removed, lines renumbered and totalled.
void DeleteNcRows(BOM_View& view);
// "删除分类": the blank-spec rows removed, lines renumbered and totalled.
void DeleteBlankSpecRows(BOM_View& view);

}  // namespace partwright::bomeditor
