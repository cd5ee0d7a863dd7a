#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace partwright::builtin::sheets {

class WorkbookModel;

// Reads an .xlsx package (Office Open XML spreadsheet): the sheets with their values (shared,
// inline and formula-result strings, numbers, booleans), number formats, fonts, fills, borders,
// alignment, merges, column widths, row heights and the autofilter. Formulas keep their last
// result only.
class XlsxReader final {
 public:
  // A new workbook named NAME. Throws AutomationError 1004 describing the first fault of a
  // damaged package; nothing outside the new workbook is touched, so a failure changes nothing.
  static std::unique_ptr<WorkbookModel> read(const QByteArray& bytes, const QString& name);
};

}  // namespace partwright::builtin::sheets
