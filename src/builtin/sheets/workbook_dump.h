#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace partwright::builtin::sheets {

class SheetModel;
class SheetsApplication;
struct CellFormat;

// The scripted-session dump of the built-in spreadsheet's workbooks: every stored cell with its
// value and type and each format field that differs from the default, the merges, the autofilter,
// the set column widths and row heights, and which workbook and sheet are active.
class WorkbookDump final {
 public:
  static QJsonArray workbooks(const SheetsApplication& app);
  static QJsonObject sheet(const SheetModel& sheet);
  // The fields of FORMAT that differ from the default format.
  static void addFormatFields(const CellFormat& format, QJsonObject& cell);
};

}  // namespace partwright::builtin::sheets
