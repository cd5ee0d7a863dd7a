#pragma once

#include <QString>

#include <memory>

namespace partwright::builtin::sheets {

class WorkbookModel;

// Reads a BIFF .xls workbook (Excel 97-2003, and WPS's .et in that format) with FreeXL: sheet
// names and cell values. FreeXL gives no formats; date and time cells become their serial numbers
// with a date or time format, as the spreadsheet holds them.
class XlsReader final {
 public:
  // Throws AutomationError 1004 describing why FreeXL refused the file.
  static std::unique_ptr<WorkbookModel> read(const QString& path, const QString& name);
};

}  // namespace partwright::builtin::sheets
