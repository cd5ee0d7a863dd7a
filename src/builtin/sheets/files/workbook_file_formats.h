#pragma once

#include "builtin/sheets/engine/workbook_files.h"

#include <QByteArray>

namespace partwright::builtin::sheets {

// The file formats of the built-in spreadsheet: opens .xlsx, .xls (and WPS .et in the same
// format) and .csv, saves .xlsx. The format is told by the file's first bytes, then by its
// extension, so a workbook saved under the wrong extension still opens.
class WorkbookFileFormats final : public WorkbookFiles {
 public:
  enum class Format { Xlsx, Xls, Csv };

  std::unique_ptr<WorkbookModel> load(const QString& path) override;
  void save(const WorkbookModel& workbook, const QString& path) override;

  // How load reads a file with these first bytes and this name.
  static Format formatOf(const QByteArray& head, const QString& path);
};

}  // namespace partwright::builtin::sheets
