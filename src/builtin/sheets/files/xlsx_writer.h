#pragma once

#include <QString>

namespace partwright::builtin::sheets {

class WorkbookModel;

// Writes a workbook as an .xlsx package with libxlsxwriter: values with their types, number
// formats, fonts, fills, borders, alignment, merges, column widths, row heights, row and column
// formats and the autofilter. One library format per distinct cell format, written once; cells
// stream out row by row in the library's constant-memory mode, the column styles after them, so
// a large sheet costs little more than the library itself and no memory per cell.
class XlsxWriter final {
 public:
  // Writes under AtomicFileWriter's rule (beside PATH, through links, never over a read-only
  // file) and replaces PATH only with a package that reads back whole, so a failure leaves an
  // existing file byte-identical. Throws AutomationError 1004 naming the file.
  static void write(const WorkbookModel& workbook, const QString& path);
};

}  // namespace partwright::builtin::sheets
