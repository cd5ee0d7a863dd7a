/*
 * Runs the sheet commands of the BOM editor on the spreadsheet program that is already running.
 * Each command first passes openingSteps, which attaches, finds a filled active sheet and may ask
 * the user. The two row-deleting commands then work between row 2 and the "Total:" row, and look
 * that row up again after each stage because deletions move it. The designator check instead
 * writes a listing sheet, reads it back and colours the repeats. Single cell operations are
 * wrapped in skipFailedStep, so one that fails does not end the command.
 */
#include "bomeditor/sheet_tools.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/worksheet.h"
#include "bomeditor/bom_view.h"
#include "bomeditor/sheet_access.h"
#include "command/skip_failed_step.h"
#include "command/spreadsheet_attachment.h"
#include "common/cell_text.h"
#include "common/leading_number.h"
#include "common/split_designator_list.h"
#include "handover/report_sheets.h"
#include "handover/standard_bom.h"

#include <algorithm>
#include <map>
#include <optional>

namespace partwright::bomeditor {

namespace sheets = automation::sheets;
namespace col = handover::standard_bom_column;
using command::skipFailedStep;

namespace {

constexpr int kRowCells = 25;  // A to Y: what a row deletion takes
// Colours are packed as red + 256 * green + 65536 * blue, here red 150, green 250, blue 250.
constexpr int kListingHeaderFill = 150 + 256 * 250 + 65536 * 250;
constexpr int kDuplicateFill = 255 + 256 * 100 + 65536 * 100;

// The opening steps every tool runs: the attached program and its active, filled sheet, or null.
std::shared_ptr<sheets::Worksheet> openingSteps(BOM_View& view, bool refuseSpecialBom,
                                                const QString& question) {
  std::shared_ptr<sheets::Application> app =
      command::attachSpreadsheet(view.context(), command::AttachMode::RunningOnly);
  if (!app) return nullptr;
  // CheckRefDes picks the application up from the state after this function returns, so it has to
  // be stored before the later checks.
  view.state().SpreadsheetApp = app;
  std::shared_ptr<sheets::Worksheet> sheet = filledActiveSheet(*app);
  if (!sheet) return nullptr;
  if (refuseSpecialBom) {
    try {
      if (sheet->name() == handover::standardSpecialBomName()) return nullptr;
    } catch (const automation::AutomationError&) {
      // A sheet whose name cannot be read is refused like a Special BOM, since the rows of the
      // wrong sheet could be deleted otherwise.
      return nullptr;
    }
  }
  // The question comes last, so the user is asked only when the command can really run. An empty
  // question means no prompt.
  if (!question.isEmpty() &&
      view.context().prompts.message({.text = question, .buttons = ui::Buttons::YesNo}) !=
          ui::Answer::Yes) {
    return nullptr;
  }
  return sheet;
}

// A failed read gives a default-constructed Value instead of an exception.
Value cellValue(sheets::Worksheet& sheet, int row, int column) {
  Value value;
  skipFailedStep([&] { value = sheet.cells(row, column)->value(); });
  return value;
}

QString cellString(sheets::Worksheet& sheet, int row, int column) {
  return cellText(cellValue(sheet, row, column));
}

bool blankSpec(sheets::Worksheet& sheet, int row) {
  return cellString(sheet, row, col::Specification).isEmpty();
}

// Only the cells A to Y go, and the rows below move up to fill the gap. Loops that call this run
// from the bottom up, so the rows still to be visited keep their numbers.
void deleteRow(sheets::Worksheet& sheet, int row) {
  skipFailedStep(
      [&] { sheet.range(sheet.cells(row, 1), sheet.cells(row, kRowCells))->deleteCells(); });
}

double numberOf(const Value& value) {
  if (value.isNumber()) return value.number();
  if (value.isText()) return leadingNumber(value.text());
  return 0;
}

// The closing row of a standard BOM: the last filled row of column A, when it reads "Total:"
// and stands below the header; otherwise none, so that no line has its F and J overwritten.
std::optional<int> closingRow(sheets::Worksheet& sheet) {
  // Stays 0 when the lookup fails, which the test below treats like a sheet without lines.
  int last = 0;
  skipFailedStep([&] { last = lastRowOf(sheet, 1); });
  if (last < 2 || cellString(sheet, last, 1) != handover::standardBomTotalText())
    return std::nullopt;
  return last;
}

// A sum stays unset until a line with a specification is met, so a BOM without such lines gets
// empty total cells rather than 0.
struct Totals {
  std::optional<double> quote;
  std::optional<double> quantity;
};

// Rows with a blank specification are neither numbered nor summed: with specifications in rows 2,
// 3 and 5, those rows get 1, 2 and 3, and row 4 keeps its column A. The range includes the closing
// row, which stays out as long as its specification is blank.
Totals RenumberAndTotal(sheets::Worksheet& sheet, int last) {
  Totals totals;
  int n = 0;
  for (int row = 2; row <= last; ++row) {
    if (blankSpec(sheet, row)) continue;
    ++n;
    skipFailedStep([&] { sheet.cells(row, 1)->setValue(Value(n)); });
    totals.quote = totals.quote.value_or(0) + numberOf(cellValue(sheet, row, col::Quote));
    totals.quantity = totals.quantity.value_or(0) + numberOf(cellValue(sheet, row, col::Quantity));
  }
  return totals;
}

void writeTotals(sheets::Worksheet& sheet, int last, const Totals& totals) {
  const auto put = [&](int column, const std::optional<double>& sum) {
    skipFailedStep([&] { sheet.cells(last, column)->setValue(sum ? Value(*sum) : Value()); });
  };
  put(col::Quote, totals.quote);
  put(col::Quantity, totals.quantity);
}

// Row i goes when it and the row below are both blank, so the lowest row of a run survives: with
// rows 5 and 6 blank and 7 filled, row 5 is deleted and row 6 stays. A blank closing row counts as
// the row below, so a blank row directly above it goes too. Rows with "Part" in column A are kept.
void CollapseBlankSpecRuns(sheets::Worksheet& sheet, int last) {
  for (int i = last - 1; i >= 2; --i) {
    if (!cellString(sheet, i, 1).contains(QStringLiteral("Part")) && blankSpec(sheet, i + 1) &&
        blankSpec(sheet, i)) {
      deleteRow(sheet, i);
    }
  }
}

// These are the first two titles writeListing puts in row 1. Both places must change together, or
// an earlier listing is no longer recognised and a new sheet is added on each run.
bool isListing(sheets::Worksheet& sheet) {
  return cellString(sheet, 1, 1) == QStringLiteral("序号") &&
         cellString(sheet, 1, 2) == QStringLiteral("元件位号");
}

// The sheet the listing goes to: the sheet after the BOM when it is blank or an earlier listing;
// otherwise a new sheet in that place, so that no BOM is ever cleared.
std::shared_ptr<sheets::Worksheet> listingSheet(sheets::Application& app,
                                                const std::shared_ptr<sheets::Worksheet>& source) {
  const std::shared_ptr<sheets::Sheets> all = app.sheets();
  const int next = source->index() + 1;
  if (next <= all->count()) {
    std::shared_ptr<sheets::Worksheet> candidate = all->item(next);
    if (isBlankSheet(*candidate) || isListing(*candidate)) return candidate;
  }
  return all->add({.after = source});
}

// The BOM the check reads: sheet 1, or the sheet after a "Special BOM" put in front of it.
std::shared_ptr<sheets::Worksheet> sourceSheet(sheets::Application& app) {
  const std::shared_ptr<sheets::Sheets> all = app.sheets();
  for (int i = 1; i <= all->count(); ++i) {
    std::shared_ptr<sheets::Worksheet> sheet = all->item(i);
    if (sheet->name() != handover::standardSpecialBomName()) return sheet;
  }
  // Reached when all sheets bear the Special BOM name.
  return all->item(1);
}

void writeListing(sheets::Worksheet& listing, const std::vector<ListedDesignator>& designators) {
  skipFailedStep([&] { listing.select(); });
  skipFailedStep([&] { listing.cells()->deleteCells(); });
  skipFailedStep([&] {
    ValueTable header(1, 5);
    const char* titles[] = {"序号", "元件位号", "物料编码", "物料名称", "物料规格"};
    for (int c = 1; c <= 5; ++c) header.at(1, c) = Value(titles[c - 1]);
    const auto cells = listing.range(QStringLiteral("A1:E1"));
    cells->setValue(header);
    cells->font()->setBold(true);
    cells->font()->setColor(0);
    cells->interior()->setColor(kListingHeaderFill);
  });
  skipFailedStep([&] { listing.columns(QStringLiteral("A:E"))->autoFilter(); });
  int n = 0;
  for (const ListedDesignator& entry : designators) {
    ++n;
    const int row = n + 1;
    const Value cells[] = {Value(n), Value(entry.designator), entry.code, entry.name,
                           entry.specification};
    // Each cell is a step of its own, so a value the sheet refuses leaves just that cell
    // unwritten.
    for (int c = 1; c <= 5; ++c) {
      skipFailedStep([&] { listing.cells(row, c)->setValue(cells[c - 1]); });
    }
  }
  skipFailedStep([&] { listing.cells()->entireColumn()->autoFit(); });
}

}  // namespace

// Returns nothing for an empty separator or a block too narrow to hold the designator column,
// which keeps the reads below inside the block. A cell that splits into three pieces gives three
// entries with the same code, name and specification.
std::vector<ListedDesignator> listDesignators(const ValueTable& block, const QString& separator) {
  std::vector<ListedDesignator> listed;
  if (separator.isEmpty() || block.columns() < col::Designators) return listed;
  for (int r = 2; r <= block.rows(); ++r) {
    const Value& list = block.at(r, col::Designators);
    if (cellText(list).isEmpty()) continue;
    for (const QString& piece : splitDesignatorList(cellText(list), separator)) {
      listed.push_back(
          {piece, block.at(r, col::Code), block.at(r, col::Name), block.at(r, col::Specification)});
    }
  }
  return listed;
}

// Values are equal only when both type and text agree, so the number 1 and the text "1" fall into
// different groups. A group of k adds k * (k - 1) / 2 pairs: equal values at positions 2, 5 and 9
// make 3 pairs, while each position is listed once.
DuplicatePairs findDuplicates(const std::vector<Value>& designators) {
  std::map<std::pair<int, QString>, std::vector<int>> groups;
  for (std::size_t i = 0; i < designators.size(); ++i) {
    const Value& v = designators[i];
    groups[{static_cast<int>(v.type()), cellText(v)}].push_back(static_cast<int>(i) + 1);
  }
  DuplicatePairs result;
  for (const auto& [key, positions] : groups) {
    const int k = static_cast<int>(positions.size());
    if (k < 2) continue;
    result.pairs += k * (k - 1) / 2;
    result.positions.insert(result.positions.end(), positions.begin(), positions.end());
  }
  // The groups come in key order, so the positions are sorted back into listing order.
  std::sort(result.positions.begin(), result.positions.end());
  return result;
}

void CheckRefDes(BOM_View& view) {
  // A Special BOM in front is not refused here, because sourceSheet steps past it.
  if (!openingSteps(view, false, {})) return;
  sheets::Application& app = *view.state().SpreadsheetApp;
  std::shared_ptr<sheets::Worksheet> source;
  std::shared_ptr<sheets::Worksheet> listing;
  ValueTable block;
  skipFailedStep([&] {
    source = sourceSheet(app);
    block = source->usedRange()->valueTable();
    listing = listingSheet(app, source);
  });
  // The listing is found last in the step above, so a null one also covers a source that could not
  // be found or read.
  if (!listing) return;
  writeListing(*listing,
               listDesignators(block, view.context().settings.text(Setting::RefDesSeparator)));
  int last = 1;
  skipFailedStep([&] { last = lastRowOf(*listing, 1); });
  std::vector<Value> designators;
  // The designators are read back from the sheet, so the comparison sees the values as the cells
  // hold them. If the last row stayed 1, only the header is read and the loop adds nothing.
  skipFailedStep([&] {
    const ValueTable listed =
        listing->range(handover::columnsToRow(QStringLiteral("A1"), QStringLiteral("E"), last))
            ->valueTable();
    for (int r = 2; r <= listed.rows(); ++r) designators.push_back(listed.at(r, 2));
  });
  const DuplicatePairs duplicates = findDuplicates(designators);
  for (int position : duplicates.positions) {
    // Position 1 stands in row 2, below the header.
    const int row = position + 1;
    skipFailedStep([&] {
      listing->range(listing->cells(row, 1), listing->cells(row, 5))
          ->interior()
          ->setColor(kDuplicateFill);
    });
  }
  view.context().prompts.inform(
      duplicates.pairs == 0
          ? QStringLiteral("没有元件重复!!!\n详情请参阅Sheet2.")
          : QStringLiteral("元件序号有重复,\n已经用红色标示!\n详情请参阅Sheet2."));
}

void ClearRemarks(BOM_View& view) {
  // The one tool that stops after the settings message instead of ending the program.
  if (!command::spreadsheetClassFor(view.context().settings.text(Setting::SpreadsheetProgram))) {
    view.context().prompts.inform(QStringLiteral("请在设置中选择BOM输出软件"));
    return;
  }
  const std::shared_ptr<sheets::Worksheet> sheet = openingSteps(view, true, {});
  if (!sheet) return;
  int last = 1;
  skipFailedStep([&] { last = lastRowOf(*sheet, 1); });
  // With last at 1 the range from row 2 to row 1 would take in the header cell.
  if (last < 2) return;
  skipFailedStep([&] {
    sheet->range(sheet->cells(2, col::Remark), sheet->cells(last, col::Remark))->clearContents();
  });
}

// The closing row is looked up before each stage, and the command stops if it is gone. Totals are
// taken before blank runs collapse, which is harmless as blank rows add nothing, and written last,
// when the row has its final place: from row 10, two NC lines and one collapsed row bring it to
// row 7.
void DeleteNcRows(BOM_View& view) {
  const std::shared_ptr<sheets::Worksheet> sheet = openingSteps(
      view, true,
      QStringLiteral("此命令将删除标准BOM中规格为NC的项目,\n是---继续                 否---退出."));
  if (!sheet) return;
  std::optional<int> last = closingRow(*sheet);
  if (!last) return;
  for (int i = *last - 1; i >= 2; --i) {
    if (cellString(*sheet, i, col::Specification) == QStringLiteral("NC")) deleteRow(*sheet, i);
  }
  if (!(last = closingRow(*sheet))) return;
  const Totals totals = RenumberAndTotal(*sheet, *last);
  if (!(last = closingRow(*sheet))) return;
  CollapseBlankSpecRuns(*sheet, *last);
  if (!(last = closingRow(*sheet))) return;
  writeTotals(*sheet, *last, totals);
}

void DeleteBlankSpecRows(BOM_View& view) {
  const std::shared_ptr<sheets::Worksheet> sheet = openingSteps(
      view, true,
      QStringLiteral(
          "此命令将删除标准BOM中规格为空白的项目,\n 是---继续                 否---退出."));
  if (!sheet) return;
  std::optional<int> last = closingRow(*sheet);
  if (!last) return;
  // Starting above the closing row keeps that row from being deleted for its own blank
  // specification.
  for (int i = *last - 1; i >= 2; --i) {
    if (!cellString(*sheet, i, 1).contains(QStringLiteral("Part")) && blankSpec(*sheet, i)) {
      deleteRow(*sheet, i);
    }
  }
  if (!(last = closingRow(*sheet))) return;
  // The sums are complete before writeTotals puts them in the closing row.
  writeTotals(*sheet, *last, RenumberAndTotal(*sheet, *last));
}

}  // namespace partwright::bomeditor
