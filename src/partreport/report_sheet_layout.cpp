/*
 * Builds the report sheet around the lines that the class sections hold. The calls depend on their
 * order: start() makes the header row, the running count uses A1 during the passes,
 * closePassBlock() follows the last line of each pass, finish() puts the title over the count, and
 * format() comes last. Row positions live in ClassSections, so each header row inserted here is
 * reported there at once and also added to the header row count, from which the next block's
 * numbering is worked out.
 */
#include "partreport/report_sheet_layout.h"

#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/worksheet.h"
#include "common/date_time_format.h"

namespace partwright::partreport {

namespace {

constexpr int kGroupHeaderFill = 22;
constexpr int kClassHeaderFill = 33;

const char* const kColumnHeaders[] = {"Index", "Part ID", "Description", "Value",
                                      "Decal", "QTY",     "Name"};

QString partCountText(int count) {
  return QStringLiteral(" Design Part Count: ") + QString::number(count);
}

}  // namespace

ReportSheetLayout::ReportSheetLayout(std::shared_ptr<automation::sheets::Worksheet> sheet)
    : sheet_(std::move(sheet)) {}

void ReportSheetLayout::start() {
  sheet_->select();
  sheet_->range(QStringLiteral("A1:H1"))->font()->setSize(12);
  sheet_->range(QStringLiteral("A1:E1"))->setNumberFormat(QStringLiteral("@"));
  // The formats move down to row 2 with the insert; the report lines, inserted under it, take
  // them over, so values such as 0805 stay texts.
  sheet_->rows(1)->insert();
  for (int i = 0; i < 7; ++i) {
    sheet_->cells(2, i + 1)->setValue(Value(QString::fromLatin1(kColumnHeaders[i])));
  }
}

void ReportSheetLayout::showRunningCount(int partNumber) {
  sheet_->cells(1, 1)->setValue(Value(partCountText(partNumber)));
}

// Pushes the row that stood here, and all below it, down by one; the caller has to tell the
// sections. The count goes under the QTY header.
void ReportSheetLayout::insertHeaderRow(int row, int colorIndex, const QString& title, int count) {
  sheet_->rows(row)->insert();
  const auto headerRow = sheet_->rows(row);
  headerRow->font()->setBold(true);
  headerRow->interior()->setColorIndex(colorIndex);
  sheet_->cells(row, 1)->setValue(Value(title));
  sheet_->cells(row, 6)->setValue(Value(count));
}

void ReportSheetLayout::closePassBlock(ClassSections& sections, PassCounters& counters,
                                       const std::optional<QString>& groupText) {
  const int firstLine = sections.start(ReportClass::Chips);
  // Numbered before any header row of the pass comes in; the numbers go on from the block above.
  for (int row = firstLine; row < sections.end(); ++row) {
    // Takes off the two top rows and the header rows of earlier blocks. Row 3 gives 1; after a
    // first block of 10 lines and 4 header rows, the second starts at row 17 and gives 17 - 2 - 4
    // = 11.
    sheet_->cells(row, 1)->setValue(Value(row - 2 - counters.headerRows));
  }
  if (groupText && sections.end() != firstLine && counters.passParts > 0) {
    insertHeaderRow(firstLine, kGroupHeaderFill, *groupText, counters.passParts);
    sections.groupHeaderInserted();
    ++counters.headerRows;
  }
  for (ReportClass reportClass : reportClassesInSheetOrder()) {
    // Read afresh on each turn, because a header row inserted for an earlier class has moved this
    // section down.
    const int start = sections.start(reportClass);
    const int section = sectionIndex(reportClass);
    const int next = section + 1 < kReportClassCount
                         ? sections.start(reportClassesInSheetOrder()[section + 1])
                         : sections.end();
    // A section that ends where it starts has no lines and gets no header.
    if (next == start) continue;
    insertHeaderRow(start, kClassHeaderFill, classTitle(reportClass), counters.classParts[section]);
    sections.headerInsertedBefore(reportClass);
    ++counters.headerRows;
  }
}

void ReportSheetLayout::finish(const QString& designName, int designPartCount,
                               const QDateTime& now) {
  sheet_->columns(QStringLiteral("B:B"))->autoFit();
  sheet_->cells(1, 1)->setValue(Value(QStringLiteral(" Part Report (BaseOption) for ") +
                                      designName + QStringLiteral(" on ") + formatDate(now.date()) +
                                      u' ' + formatTime(now.time())));
  // With 20 used rows, row 21 stays empty and the count goes to row 22. The row count equals the
  // last row number because the title in A1 makes the used range begin at row 1.
  const int row = sheet_->usedRange()->rows()->count() + 1;
  sheet_->cells(row + 1, 1)->setValue(Value(partCountText(designPartCount)));
  // The selection needs the sheet in front; the run has not moved it, but the user may have.
  sheet_->select();
  sheet_->range(QStringLiteral("A1"))->select();
  sheet_->range(QStringLiteral("1:2"))->font()->setBold(true);
  sheet_->columns(QStringLiteral("A"))->font()->setBold(true);
  sheet_->columns(QStringLiteral("B:H"))->autoFit();
}

void ReportSheetLayout::format(automation::sheets::Application& app) {
  // Merged before the columns are fitted, so that the long title doesn't stretch column A.
  sheet_->range(QStringLiteral("A1:G1"))->merge();
  sheet_->cells()->entireRow()->autoFit();
  sheet_->cells()->entireColumn()->autoFit();
  // Has to follow the fit of all columns, which would replace this fixed width.
  sheet_->columns(QStringLiteral("G:G"))->setColumnWidth(30);
  sheet_->cells()->setWrapText(true);
  app.setVisible(true);
}

}  // namespace partwright::partreport
