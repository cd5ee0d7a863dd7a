#pragma once

#include "automation/spreadsheet/sheet_constants.h"

#include <QString>

#include <memory>
#include <optional>

namespace partwright::automation::sheets {

class Range;
class Sheets;
class Workbook;
class Workbooks;
class Worksheet;
class WorksheetFunction;

// GetOpenFilename's named arguments. fileFilter is the spreadsheet's "desc,pattern,desc,pattern"
// form ("Files,*.net,所有文件(*.*),*.*").
struct GetOpenFilenameArguments {
  QString fileFilter{};
  int filterIndex = 1;
  QString title{};
  bool multiSelect = false;
};

// The spreadsheet program as the commands drive it (Excel.Application / ET.Application).
// activeWorkbook() and activeSheet() are null ("Nothing") when no workbook is open; the calls that
// need the active sheet (sheets(), range(), cells(), rows(), columns()) then throw 91.
class Application {
 public:
  virtual ~Application() = default;

  virtual bool visible() = 0;
  virtual void setVisible(bool visible) = 0;
  virtual bool screenUpdating() = 0;
  virtual void setScreenUpdating(bool on) = 0;
  virtual bool enableEvents() = 0;
  virtual void setEnableEvents(bool on) = 0;
  virtual bool displayAlerts() = 0;
  virtual void setDisplayAlerts(bool on) = 0;
  virtual WindowState windowState() = 0;
  virtual void setWindowState(WindowState state) = 0;

  virtual std::shared_ptr<Workbooks> workbooks() = 0;
  virtual std::shared_ptr<Workbook> activeWorkbook() = 0;
  virtual std::shared_ptr<Worksheet> activeSheet() = 0;
  virtual std::shared_ptr<Range> activeCell() = 0;

  // Shorthands on the active workbook and its active sheet, as the spreadsheet has them.
  virtual std::shared_ptr<Sheets> sheets() = 0;
  virtual std::shared_ptr<Range> range(const QString& address) = 0;
  virtual std::shared_ptr<Range> cells() = 0;
  virtual std::shared_ptr<Range> cells(int row, int column) = 0;
  virtual std::shared_ptr<Range> rows() = 0;
  virtual std::shared_ptr<Range> rows(int row) = 0;
  virtual std::shared_ptr<Range> rows(const QString& address) = 0;
  virtual std::shared_ptr<Range> columns() = 0;
  virtual std::shared_ptr<Range> columns(int column) = 0;
  virtual std::shared_ptr<Range> columns(const QString& address) = 0;

  virtual std::shared_ptr<WorksheetFunction> worksheetFunction() = 0;

  // The program's own file-open dialog; no value when cancelled (the spreadsheet's False).
  virtual std::optional<QString> getOpenFilename(const GetOpenFilenameArguments& arguments) = 0;
};

}  // namespace partwright::automation::sheets
