#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace partwright::builtin::sheets {

class WorkbookModel;

// Reads a comma-separated text file (UTF-8 or GB18030) into a workbook of one sheet named after
// the file, as the common spreadsheet programs open one: fields that are plain decimal numbers
// become numbers, all others stay text.
class CsvReader final {
 public:
  // FILE_NAME names the workbook ("parts.csv") and, without its extension, the sheet. Throws
  // AutomationError 1004 for binary data, text in neither encoding, or more rows or columns than
  // a sheet has.
  static std::unique_ptr<WorkbookModel> read(const QByteArray& bytes, const QString& fileName);
  // The sheet name for a file: its base name without the characters sheet names refuse,
  // at most 31 characters.
  static QString sheetNameFor(const QString& fileName);
};

}  // namespace partwright::builtin::sheets
