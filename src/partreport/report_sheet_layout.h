#pragma once

#include "partreport/class_sections.h"
#include "partreport/pass_counters.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace partwright::automation::sheets {
class Application;
class Worksheet;
}  // namespace partwright::automation::sheets

namespace partwright::partreport {

// The report sheet, sheet 1 of the run's workbook: row 1 the title (the running count while the
// passes run), row 2 the column headers, then one block per pass with its group header row
// (split reports), class header rows and report lines, an empty row and the part-count row.
class ReportSheetLayout {
 public:
  static constexpr int kFirstLineRow = 3;

  explicit ReportSheetLayout(std::shared_ptr<automation::sheets::Worksheet> sheet);

  // Sheet 1 becomes the active sheet; row 2 becomes the column header row.
  void start();
  // A1 shows the number of the part in hand among all parts taken so far.
  void showRunningCount(int partNumber);
  // Numbers the pass's lines, then inserts its group header row (GROUPTEXT given, the pass took
  // parts) and one class header row above each class section with lines.
  void closePassBlock(ClassSections& sections, PassCounters& counters,
                      const std::optional<QString>& groupText);
  // The title in A1, the part-count row under the last block, bold header rows and column A.
  void finish(const QString& designName, int designPartCount, const QDateTime& now);
  // The sheet-wide formats, then the spreadsheet program is shown.
  void format(automation::sheets::Application& app);

 private:
  void insertHeaderRow(int row, int colorIndex, const QString& title, int count);

  std::shared_ptr<automation::sheets::Worksheet> sheet_;
};

}  // namespace partwright::partreport
