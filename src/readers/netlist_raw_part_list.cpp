#include "readers/netlist_raw_part_list.h"

#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/borders.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "command/skip_failed_step.h"
#include "readers/raw_part_list_sheet.h"

namespace partwright::readers {

namespace sheets = automation::sheets;

namespace {

constexpr int kHeaderFill = 255 + 256 * 100 + 65536 * 100;  // RGB(255, 100, 100)
constexpr int kBlack = 0;
constexpr int kOutlineLineStyle = 9;
constexpr int kOutlineColorIndex = 1;

QString blockAddress(const char* firstCell, const char* lastColumn, int lastRow) {
  return QStringLiteral("%1:%2%3")
      .arg(QLatin1String(firstCell), QLatin1String(lastColumn))
      .arg(lastRow);
}

// The new workbook's sheet 2, taken from that workbook itself so that a failed add can never
// send the raw list into whichever workbook the user has open.
std::shared_ptr<sheets::Worksheet> rawPartListSheet(sheets::Application& app,
                                                    sheets::Workbook& workbook) {
  command::skipFailedStep([&] { app.setVisible(true); });
  std::shared_ptr<sheets::Worksheet> sheet;
  // A spreadsheet program may give a new workbook fewer sheets than the conversion works on.
  command::skipFailedStep([&] { sheet = rawPartListSheetOf(workbook); });
  return sheet;
}

void writeHeader(sheets::Worksheet& sheet) {
  ValueTable header(1, 5);
  header.at(1, 1) = "No.";
  header.at(1, 2) = "Comment";
  header.at(1, 3) = "Footprint";
  header.at(1, 4) = "Qty";
  header.at(1, 5) = "Designator";
  std::shared_ptr<sheets::Range> range;
  command::skipFailedStep([&] { range = sheet.range(QStringLiteral("A1:E1")); });
  if (!range) {
    return;
  }
  command::skipFailedStep([&] { range->setValue(header); });
  command::skipFailedStep([&] { range->font()->setBold(true); });
  command::skipFailedStep([&] { range->font()->setColor(kBlack); });
  command::skipFailedStep([&] { range->interior()->setColor(kHeaderFill); });
}

// One block write of every part row: the cells come out as written one by one (the text format
// is already on them), at the cost of one call instead of five per part. A block the spreadsheet
// refuses is skipped whole, as each of its cells would have been.
void writeRows(sheets::Worksheet& sheet, const std::vector<const NetlistEntry*>& written) {
  if (written.empty()) return;
  const int count = static_cast<int>(written.size());
  ValueTable rows(count, 5);
  for (int i = 1; i <= count; ++i) {
    const NetlistEntry& entry = *written[static_cast<std::size_t>(i - 1)];
    rows.at(i, 1) = i;
    rows.at(i, 2) = entry.value;
    rows.at(i, 3) = entry.footprint;
    rows.at(i, 4) = 1;
    rows.at(i, 5) = entry.designator;
  }
  command::skipFailedStep([&] { sheet.range(blockAddress("A2", "E", count + 1))->setValue(rows); });
}

void fitAndFrame(sheets::Worksheet& sheet, int lastRow) {
  command::skipFailedStep([&] { sheet.cells()->entireColumn()->autoFit(); });
  command::skipFailedStep([&] { sheet.cells()->entireRow()->autoFit(); });
  std::shared_ptr<sheets::Range> table;
  command::skipFailedStep([&] { table = sheet.range(blockAddress("A1", "E", lastRow)); });
  if (!table) {
    return;
  }
  command::skipFailedStep([&] { table->borders()->setWeight(sheets::border::Thin); });
  // Only the line style and colour index are passed: the weight stays the spreadsheet's own.
  sheets::BorderAroundArguments outline;
  outline.lineStyle = kOutlineLineStyle;
  outline.colorIndex = kOutlineColorIndex;
  command::skipFailedStep([&] { table->borderAround(outline); });
}

}  // namespace

NetlistRawPartListResult writeNetlistRawPartList(sheets::Application& app,
                                                 const std::vector<NetlistEntry>& entries) {
  // An entry without a designator is no part row; leaving it out keeps every later part.
  std::vector<const NetlistEntry*> written;
  written.reserve(entries.size());
  for (const NetlistEntry& entry : entries) {
    if (!entry.designator.isEmpty()) {
      written.push_back(&entry);
    }
  }
  NetlistRawPartListResult result;
  result.partCount = static_cast<int>(written.size());
  const int lastRow = result.partCount + 1;

  std::shared_ptr<sheets::Workbook> workbook;
  try {
    workbook = app.workbooks()->add();
  } catch (const automation::AutomationError& error) {
    result.failure = error.description();
  }
  result.workbookAdded = workbook != nullptr;
  if (!workbook) {
    return result;
  }
  const std::shared_ptr<sheets::Worksheet> sheet = rawPartListSheet(app, *workbook);
  if (!sheet) {
    return result;
  }
  writeHeader(*sheet);
  // Text format before any part is written, so that values such as 0805 or 1E3 stay text.
  command::skipFailedStep(
      [&] { sheet->range(blockAddress("A1", "F", lastRow))->setNumberFormatLocal("@"); });
  writeRows(*sheet, written);
  fitAndFrame(*sheet, lastRow);
  return result;
}

}  // namespace partwright::readers
