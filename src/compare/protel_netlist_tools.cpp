/*
 * Offers two tools around a Protel netlist, chosen by caption in protelNetlistTool.
 * checkProtelRefDes lists the netlist's parts in a new workbook and colours the rows whose
 * designator repeats. padsToProtel takes the part values of a PADS Layout design and puts them
 * into the comment lines of the netlist, which it then saves over the same file. Both ask for the
 * netlist before they read anything and stop silently when none is chosen; ToolState receives the
 * spreadsheet program and the counts.
 */
#include "compare/protel_netlist_tools.h"

#include "automation/class_names.h"
#include "automation/desktop.h"
#include "automation/pads/application.h"
#include "automation/pads/component.h"
#include "automation/pads/document.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "command/spreadsheet_attachment.h"
#include "compare/netlist_value_writes.h"
#include "compare/step_failure.h"
#include "handover/compare_sheet.h"
#include "handover/netlist_error.h"
#include "handover/protel_netlist.h"

#include <QHash>

namespace partwright::compare {

namespace sheets = automation::sheets;
namespace pads = automation::pads;
using handover::compare_sheet::rgb;

namespace {

const QString kNetlistFilter = QStringLiteral("文件类型(*.net)|*.net");
constexpr int kListingHeaderFill = rgb(150, 250, 250);
constexpr int kDuplicateFill = rgb(255, 100, 100);

// Each part is a line of its own with quantity 1; parts of the same kind are not grouped.
ValueTable listingTable(const std::vector<handover::NetlistPart>& parts) {
  ValueTable table(static_cast<int>(parts.size()), 5);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const int r = static_cast<int>(k) + 1;
    table.at(r, 1) = r;
    table.at(r, 2) = parts[k].comment;
    table.at(r, 3) = parts[k].footprint;
    table.at(r, 4) = 1;
    table.at(r, 5) = parts[k].designator;
  }
  return table;
}

// Rows (sheet rows) of the designators that occur more than once, and the number of pairs.
long long markDuplicates(const ValueTable& listing, std::vector<int>& rows) {
  // The listing was read back with its header, so table row r is also sheet row r and the parts
  // start at 2. Designators that are not text share the empty key and so count as repeats of each
  // other.
  QHash<QString, long long> occurrences;
  for (int r = 2; r <= listing.rows(); ++r) {
    const Value& designator = listing.at(r, 5);
    ++occurrences[designator.isText() ? designator.text() : QString()];
  }
  long long pairs = 0;
  // A designator found 3 times makes 3 * 2 / 2 = 3 pairs, one found once makes none.
  for (const long long count : std::as_const(occurrences)) pairs += count * (count - 1) / 2;
  // A second walk is needed because the first occurrence is known to be repeated only after the
  // whole count.
  for (int r = 2; r <= listing.rows(); ++r) {
    const Value& designator = listing.at(r, 5);
    if (occurrences.value(designator.isText() ? designator.text() : QString()) > 1) {
      rows.push_back(r);
    }
  }
  return pairs;
}

void writeListing(command::CommandContext& ctx, handover::ToolState& tool,
                  const std::vector<handover::NetlistPart>& parts) {
  // Needs tool.spreadsheetApp to be set, which checkProtelRefDes does before it calls this.
  auto& app = *tool.spreadsheetApp;
  const auto workbook = app.workbooks()->add();
  app.setVisible(true);
  const auto sheet = workbook->sheets()->item(1);
  const int n = static_cast<int>(parts.size());
  const QString last = QString::number(n + 1);

  const auto header = sheet->range(QStringLiteral("A1:E1"));
  ValueTable headings(1, 5);
  const char* texts[] = {"No.", "Comment", "Footprint", "Qty", "Designator"};
  for (int c = 1; c <= 5; ++c) headings.at(1, c) = texts[c - 1];
  header->setValue(headings);
  header->font()->setBold(true);
  header->font()->setColor(0);
  header->interior()->setColor(kListingHeaderFill);
  sheet->columns(QStringLiteral("A:F"))->autoFilter();
  // The text format comes before the parts, so that a footprint or comment such as 0805 is not
  // turned into a number.
  sheet->range(QStringLiteral("A1:F") + last)->setNumberFormatLocal(QStringLiteral("@"));
  // With no parts the listing is just the header, and a resize to zero rows would fail.
  if (n > 0) sheet->range(QStringLiteral("A2"))->resize(n, 5)->setValue(listingTable(parts));
  sheet->cells()->entireColumn()->autoFit();
  sheet->cells()->entireRow()->autoFit();
  const auto table = sheet->range(QStringLiteral("A1:E") + last);
  table->borders()->setWeight(sheets::border::Thin);
  table->borderAround({.lineStyle = 9, .colorIndex = 1});

  tool.lastRow = n + 1;
  // Read back from the sheet with the header in row 1, as markDuplicates expects.
  tool.partTable = table->valueTable();
  std::vector<int> rows;
  const long long pairs = markDuplicates(tool.partTable, rows);
  for (const int row : rows) {
    // arg fills both places of %1: row 7 gives A7:E7.
    sheet->range(QStringLiteral("A%1:E%1").arg(row))->interior()->setColor(kDuplicateFill);
  }
  ctx.prompts.inform(pairs == 0 ? QStringLiteral("没有元件重复!!!")
                                : QStringLiteral("元件序号有重复,\n已经用红色标示!"));
}

// PADS Layout's active design: the running program's after the user confirms it, or else a
// started program's with the design the user chooses. Null when the command ends here.
std::shared_ptr<pads::Document> boardForTransfer(command::CommandContext& ctx) {
  const QString className = automation::powerpcbClassName();
  std::shared_ptr<pads::Application> app;
  try {
    // A program that is not running is no failure and leaves app null, which leads to starting it
    // below; other automation errors end the command with a message.
    app = ctx.desktop.getPads(className);
  } catch (const automation::AutomationError& error) {
    if (!error.is(automation::ErrorCode::NotRunning))
      throw StepFailure(QStringLiteral("连接PADS Layout"), error.description());
  }
  if (app) {
    // The values come from whatever design is active, so the user has to confirm that it is the
    // one the netlist was made from. Anything but Yes ends the command.
    const ui::Answer answer = ctx.prompts.message(
        {.text = QStringLiteral("请确定打开的Layout软件中pcb文件,是由Layout转换成Protel99se或者"
                                "Altium Designer的pcb源文件."),
         .buttons = ui::Buttons::YesNo});
    if (answer != ui::Answer::Yes) return nullptr;
  } else {
    app = reportingStep(QStringLiteral("启动PADS Layout"),
                        [&] { return ctx.desktop.createPads(className); });
    const QString design = command::chooseFile(
        ctx, QStringLiteral("文件类型(*.pcb)|*.pcb"),
        QStringLiteral("请打开由PADS转换成Protel99se或者Altium Designer的pcb源文件"));
    if (design.isEmpty()) return nullptr;
    reportingStep(QStringLiteral("打开设计 ") + design, [&] {
      app->setVisible(true);
      app->openDocument(design);
    });
  }
  auto document =
      reportingStep(QStringLiteral("读取PADS Layout的设计"), [&] { return app->activeDocument(); });
  // Also reached with a running program that has no design open.
  if (!document) {
    throw StepFailure(QStringLiteral("读取PADS Layout的设计"), QStringLiteral("没有打开的设计"));
  }
  return document;
}

}  // namespace

void checkProtelRefDes(command::CommandContext& ctx, handover::ToolState& tool) {
  auto app = command::attachSpreadsheet(ctx, command::AttachMode::CreateIfMissing);
  if (!app) return;
  tool.spreadsheetApp = std::move(app);
  const QString path = command::chooseFile(
      ctx, kNetlistFilter, QStringLiteral("请选择") + tool.source + QStringLiteral("的net文件"));
  if (path.isEmpty()) return;
  try {
    const std::vector<handover::NetlistPart> parts =
        handover::ProtelNetlist::read(path).bracketScan();
    reportingStep(QStringLiteral("写入元件清单"), [&] { writeListing(ctx, tool, parts); });
  } catch (const StepFailure& failure) {
    ctx.prompts.inform(failure.message());
  } catch (const handover::NetlistError& error) {
    ctx.prompts.inform(error.message());
  }
}

void padsToProtel(command::CommandContext& ctx, handover::ToolState& tool) {
  // Attached as the other netlist tool does, though the transfer writes no workbook.
  if (auto app = command::attachSpreadsheet(ctx, command::AttachMode::CreateIfMissing)) {
    tool.spreadsheetApp = std::move(app);
  }
  const QString path = command::chooseFile(
      ctx, kNetlistFilter, QStringLiteral("请选择Protel99se或者Altium Designer的net文件"));
  if (path.isEmpty()) return;
  try {
    // The netlist is read before the board is touched, so an unreadable file ends the command
    // before PADS is started.
    handover::ProtelNetlist netlist = handover::ProtelNetlist::readForRewrite(path);
    const auto document = boardForTransfer(ctx);
    if (!document) return;
    const auto parts = reportingStep(QStringLiteral("读取设计中的元件"), [&] {
      std::vector<DesignatorValue> values;
      for (const auto& part : document->components()->items()) {
        // A part without a Value attribute carries the empty text, and that replaces the comment
        // in the netlist.
        const auto value = part->attributes()->item(QStringLiteral("Value"));
        values.push_back({part->name(), value ? value->value() : QString()});
      }
      return values;
    });
    tool.partCount = static_cast<int>(parts.size());
    // An empty design ends here, before the netlist is changed or saved.
    if (parts.empty()) {
      const QString name =
          reportingStep(QStringLiteral("读取设计名称"), [&] { return document->name(); });
      ctx.prompts.inform(name + QStringLiteral("\n  No Components !!!"));
      return;
    }
    carryBoardValues(netlist, parts);
    netlist.write(path);
  } catch (const StepFailure& failure) {
    ctx.prompts.inform(failure.message());
    return;
  } catch (const handover::NetlistError& error) {
    ctx.prompts.inform(error.message());
    return;
  }
  // Reached only after the file was written; the catch blocks return, so a failure never shows
  // this text as well.
  ctx.prompts.inform(QStringLiteral("Net文件检查结束,\n请重新在Protel中加载Net文件!"));
}

void protelNetlistTool(command::CommandContext& ctx, handover::ToolState& tool,
                       const QString& caption) {
  // The captions must match exactly; another caption does nothing.
  if (caption == QLatin1String("Protel Ref")) {
    checkProtelRefDes(ctx, tool);
  } else if (caption == QLatin1String("Pads Protel")) {
    padsToProtel(ctx, tool);
  }
}

}  // namespace partwright::compare
