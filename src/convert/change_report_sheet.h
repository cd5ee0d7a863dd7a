#pragma once

#include <QString>

namespace partwright::automation::sheets {
class Worksheet;
}

namespace partwright::convert {

// The columns, by letter, that the finishing steps of a "Change Report" sheet touch.
struct ChangeReportColumns {
  QString lastTitle;     // the highlighted header row ends here
  QString lastFiltered;  // the filter ends here
  QString scratch;       // carried rows through the designator order
  QString sortKey1;
  QString sortKey2;
};

// After the report's block is written: the header's look and the filter down to LASTROW, then the
// scratch column (below the header, when the designator order used it) and the two sort keys
// cleared, as after sorting in the sheet and clearing them there.
void finishChangeReport(automation::sheets::Worksheet& sheet, int lastRow, bool clearScratch,
                        const ChangeReportColumns& columns);

}  // namespace partwright::convert
