/*
 * Shows the sheet Compare as two lists, BOM on the left and design on the right, and carries
 * clicks and new values back to the sheet and to PADS. The two SideRules hold what differs between
 * the sides, so the commands are written once and pick their rules by side. Loading has to come
 * first: it fills both lists row for row, and later commands take list row i for sheet row i + 1.
 * A row click moves Text9 and Command18 to its side, and the marking and writing commands learn
 * the side from those positions.
 */
#include "bomeditor/logic_layout_tab.h"

#include "automation/automation_error.h"
#include "automation/desktop.h"
#include "automation/pads/pads.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/worksheet.h"
#include "bomeditor/bom_view.h"
#include "bomeditor/report_list_view.h"
#include "bomeditor/sheet_access.h"
#include "command/running_pads_document.h"
#include "command/skip_failed_step.h"
#include "command/spreadsheet_attachment.h"
#include "common/cell_text.h"
#include "handover/locate_part.h"
#include "handover/write_value_attribute.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace partwright::bomeditor {

namespace pads = automation::pads;
namespace sheets = automation::sheets;
namespace cs = handover::compare_sheet;
using automation::PadsProgram;
using command::skipFailedStep;

namespace {

// List columns: 1 the row's number, 2 the designator, 3 the footprint, 4 the value.
constexpr int kDesignatorColumn = 2;
constexpr int kValueColumn = 4;
// E, the blank column between the two sides, takes the design side's visited marks.
constexpr int kDesignVisitedColumn = 5;

// What one side of the tab stands for.
struct SideRules {
  // A function, as the lists belong to a window that the constant rules don't know.
  ReportListView* (*list)(BOM_View&);
  // The program that takes a new value first; the other side's follows only with Check1 ticked.
  PadsProgram firstTool;
  int visitedColumn;
  int footprintColumn;
  int valueColumn;
  // Also identifies the side: writeCompareValue compares Text9's left edge with it, so the two
  // sides need different values.
  int boxLeft;     // Text9 and Check1
  int buttonLeft;  // Command18 "M"
};

ReportListView* leftList(BOM_View& view) { return view.ListView5; }
ReportListView* rightList(BOM_View& view) { return view.ListView6; }

// Given by position, and the last five fields are all int, so a swapped pair would still compile.
const SideRules kLeft{leftList,
                      PadsProgram::Logic,
                      cs::NumberColumn,
                      cs::BomFootprintColumn,
                      cs::BomValueColumn,
                      3575,
                      3250};
const SideRules kRight{rightList,
                       PadsProgram::Layout,
                       kDesignVisitedColumn,
                       cs::DesignFootprintColumn,
                       cs::DesignValueColumn,
                       8700,
                       8400};

const SideRules& rulesOf(CompareSide side) { return side == CompareSide::Left ? kLeft : kRight; }
const SideRules& otherOf(CompareSide side) { return side == CompareSide::Left ? kRight : kLeft; }

// The side the last row click left the value box (or "M") on; none for any other place.
std::optional<CompareSide> sideAt(int left, int leftSide, int rightSide) {
  // Exact match: a control that has been placed anywhere else belongs to no side, and the calling
  // command then does nothing.
  if (left == rightSide) return CompareSide::Right;
  if (left == leftSide) return CompareSide::Left;
  return std::nullopt;
}

// The sheet "Compare" of the running spreadsheet's active workbook; the attached program stays
// the window's. Null when none runs or the workbook has no such sheet.
std::shared_ptr<sheets::Worksheet> compareSheet(BOM_View& view) {
  auto app = command::attachSpreadsheet(view.context(), command::AttachMode::RunningOnly);
  if (!app) return nullptr;
  // Kept before the lookup, so the program is held even if the sheet is absent.
  view.state().SpreadsheetApp = app;
  try {
    return app->sheets()->item(cs::sheetName());
  } catch (const automation::AutomationError&) {
    return nullptr;
  }
}

void fillCell(sheets::Worksheet& sheet, int row, int column, int colour,
              const std::optional<QString>& text = std::nullopt) {
  skipFailedStep([&] {
    const auto cell = sheet.cells(row, column);
    // A range from the cell to itself gives access to the interior.
    sheet.range(cell, cell)->interior()->setColor(colour);
  });
  // A separate step, so the text is written even if colouring failed; without a text the cell
  // keeps its content.
  if (text) skipFailedStep([&] { sheet.cells(row, column)->setValue(Value(*text)); });
}

// The short form of PADS Logic's location: select, then show the gate's sheet and place.
void showInLogic(command::CommandContext& ctx, const QString& designator) {
  const auto doc = command::runningPadsDocument(ctx.desktop, automation::padsLogicClassName());
  if (!doc) return;
  skipFailedStep([&] { doc->selectObjects(std::nullopt, std::nullopt, false); });
  std::shared_ptr<pads::Component> part;
  skipFailedStep([&] { part = doc->components()->item(designator); });
  // The old selection is gone by now, even if the design lacks the part.
  if (!part) return;
  skipFailedStep([&] { part->setSelected(true); });
  // One step for all of it: the later calls need the earlier results, and the view must not move
  // to a place that wasn't read.
  skipFailedStep([&] {
    const auto gate = part->gates()->item(1);
    const double x = pads::requireObject(gate).positionX();
    const double y = gate->positionY();
    // The gate's sheet comes first, since the active view is asked for only afterwards.
    pads::requireObject(gate->sheet()).activate();
    // Both corners are the same point, the gate's position.
    pads::requireObject(doc->activeView()).setExtents(x, y, x, y);
  });
}

void locate(BOM_View& view, PadsProgram tool, const QString& designator) {
  QString ratio = view.Text8->text();
  // Blanks inside the ratio go too, so 1 50 is read as 150.
  ratio.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
  handover::locatePart(view.context(), {.program = tool,
                                        .name = designator,
                                        .layerShow = {},
                                        .zoomPercent = ratio,
                                        .quiet = true,
                                        .withJumper = true});
}

// Selects the part in the running program's design and gives it the value.
void writeIntoTool(command::CommandContext& ctx, PadsProgram tool, const QString& designator,
                   const QString& value) {
  const auto doc = command::runningPadsDocument(ctx.desktop, automation::padsClassName(tool));
  if (!doc) return;
  // Cleared first so that the part written to ends up as the only one selected.
  skipFailedStep([&] { doc->selectObjects(std::nullopt, std::nullopt, false); });
  std::shared_ptr<pads::Component> part;
  skipFailedStep([&] { part = doc->components()->item(designator); });
  if (!part) return;
  skipFailedStep([&] { part->setSelected(true); });
  skipFailedStep([&] { handover::writeValueAttribute(*part, value); });
}

}  // namespace

void LoadCompareLists(BOM_View& view) {
  view.ListView5->clearItems();
  view.ListView6->clearItems();
  auto app = command::attachSpreadsheet(view.context(), command::AttachMode::RunningOnly);
  if (!app) {
    view.context().prompts.inform(QStringLiteral("请打开您将要导入的xls."));
    return;
  }
  view.state().SpreadsheetApp = app;
  if (!filledActiveSheet(*app)) return;
  ValueTable block;
  skipFailedStep([&] {
    const auto sheet = app->sheets()->item(cs::sheetName());
    // Read from A1 to the used range's last row, so that columns stand where the sheet has them
    // also when the used range begins further right or down.
    const auto used = sheet->usedRange();
    // A used range that starts at row 3 with 10 rows ends at 3 + 10 - 1 = 12.
    const int last = used->row() + static_cast<int>(used->rows()->count()) - 1;
    if (last < cs::FirstItemRow) return;
    block = sheet->range(QStringLiteral("A1:H%1").arg(last))->valueTable();
  });
  const auto cell = [&](int r, int c) { return cellText(block.at(r, c)); };
  // n numbers the lines from 1, whatever sheet row the items start in.
  for (int r = cs::FirstItemRow, n = 1; r <= block.rows(); ++r, ++n) {
    const QString number = QString::number(n);
    // Both lists get a line for each sheet row, even if one side is blank there, which keeps equal
    // indexes paired.
    view.ListView5->add({number, cell(r, cs::BomDesignatorColumn), cell(r, cs::BomFootprintColumn),
                         cell(r, cs::BomValueColumn)});
    view.ListView6->add({number, cell(r, cs::DesignDesignatorColumn),
                         cell(r, cs::DesignFootprintColumn), cell(r, cs::DesignValueColumn)});
  }
  if (view.ListView6->count() > 0) view.Text9->setText(view.ListView6->text(1, kValueColumn));
  view.state().SpreadsheetApp.reset();
}

void SelectCompareRow(BOM_View& view, CompareSide side) {
  // The lists are filled together, so the count of one answers for both.
  if (view.ListView6->count() == 0) return;
  const SideRules& rules = rulesOf(side);
  ReportListView* list = rules.list(view);
  const int index = list->selectedIndex();
  if (index == 0) return;
  const int top = list->itemTopTwips(index);
  const int height = list->itemHeightTwips();
  TwipsRect box = view.place(view.Text9);
  // The left edge records the side for writeCompareValue; top and height follow the clicked line.
  view.setPlace(view.Text9, {rules.boxLeft, top + 700, box.width, height - 10});
  view.Text9->setText(list->text(index, kValueColumn));
  const TwipsRect check = view.place(view.Check1);
  // Check1 changes sides with the box but keeps to one fixed top.
  view.setPlace(view.Check1, {rules.boxLeft, 360, check.width, check.height});
  const TwipsRect button = view.place(view.Command18);
  view.setPlace(view.Command18, {rules.buttonLeft, top + 725, button.width, height - 10});

  const QString designator = list->text(index, kDesignatorColumn);
  if (side == CompareSide::Left) {
    // A left click goes through locatePart for both programs; a right click uses the shorter
    // showInLogic for Logic.
    locate(view, PadsProgram::Logic, designator);
    locate(view, PadsProgram::Layout, designator);
  } else {
    locate(view, PadsProgram::Layout, designator);
    showInLogic(view.context(), designator);
  }

  if (const auto sheet = compareSheet(view)) {
    fillCell(*sheet, index + 1, rules.visitedColumn, VisitedColour,
             list->text(index, 1) + QStringLiteral("√"));
  }
}

void MarkFootprint(BOM_View& view) {
  const std::optional<CompareSide> side =
      sideAt(view.place(view.Command18).left, kLeft.buttonLeft, kRight.buttonLeft);
  if (!side) return;
  const auto sheet = compareSheet(view);
  if (!sheet) return;
  const int row = rulesOf(*side).list(view)->selectedIndex() + 1;
  fillCell(*sheet, row, rulesOf(*side).footprintColumn, FootprintMarkColour);
  if (!view.Check1->isChecked()) return;
  fillCell(*sheet, row, otherOf(*side).footprintColumn, FootprintMarkColour);
}

void writeCompareValue(BOM_View& view) {
  if (view.Text9->text().isEmpty()) return;
  const std::optional<CompareSide> side =
      sideAt(view.place(view.Text9).left, kLeft.boxLeft, kRight.boxLeft);
  if (!side) return;
  const SideRules& own = rulesOf(*side);
  const SideRules& other = otherOf(*side);
  ReportListView* ownList = own.list(view);
  const int index = ownList->selectedIndex();
  command::CommandContext& ctx = view.context();
  const QString value = view.Text9->text();
  const QString designator = ownList->text(index, kDesignatorColumn);
  if (index == 0) {
    // No row: the selection is still cleared in each program that runs, and nothing is written.
    for (const PadsProgram tool : {own.firstTool, other.firstTool}) {
      if (const auto doc =
              command::runningPadsDocument(ctx.desktop, automation::padsClassName(tool))) {
        skipFailedStep([&] { doc->selectObjects(std::nullopt, std::nullopt, false); });
      }
      if (!view.Check1->isChecked()) break;
    }
    return;
  }
  writeIntoTool(ctx, own.firstTool, designator, value);
  ownList->setText(index, kValueColumn, value);
  if (view.Check1->isChecked()) {
    // Equal indexes are the same sheet row, so the other list needs no search by designator.
    other.list(view)->setText(index, kValueColumn, value);
    // The other program gets the clicked side's designator, also on an unpaired row.
    writeIntoTool(ctx, other.firstTool, designator, value);
    if (const auto sheet = compareSheet(view)) {
      fillCell(*sheet, index + 1, other.valueColumn, ChangedColour, value);
    }
  }
  // Reached with and without Check1: the clicked side's own cell takes the value either way.
  if (const auto sheet = compareSheet(view)) {
    fillCell(*sheet, index + 1, own.valueColumn, ChangedColour, value);
  }
}

}  // namespace partwright::bomeditor
