#pragma once

#include "common/value.h"
#include "convert/change_report_order.h"

namespace partwright::automation::sheets {
class Worksheet;
}

namespace partwright::convert {

// Where a conversion keeps the change marks and the two sort keys of a part row. The value,
// footprint and designator stand in B, C and E in both conversions.
struct MarkColumns {
  int valueChanged;
  int footprintChanged;
  int sort1;
  int sort2;
};

// The used range of a part list from A1, so that the columns of the table are the sheet's.
ValueTable readPartList(automation::sheets::Worksheet& list);

// Applies the value rule to rows 2 onward of TABLE against the as-read copy. With clearMarks the
// four mark columns are emptied first; without it a mark column keeps what the list held unless
// the rule writes "YES" (the sort keys are always written).
void normalisePartList(ValueTable& table, const ValueTable& asRead, bool rewriteValues,
                       const MarkColumns& columns, bool clearMarks);

// The key cells of rows 2 to LASTROW as the sheet will hold them: texts in the text-formatted
// columns as they are, Sort1 typed as the General format types it, Sort2 as its "# ?/?" column
// does.
ChangeReportKeys changeReportKeys(const ValueTable& table, int lastRow, const MarkColumns& columns);

}  // namespace partwright::convert
