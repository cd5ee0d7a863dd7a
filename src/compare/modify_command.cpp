/*
 * Takes part values from the active report sheet and writes them into a design or a netlist.
 * runModify picks a case from the sheet's name and the source text, reads the sheet's block in one
 * go and turns it into pairs of designator and value. That list serves both targets:
 * writeIntoDesign goes part by part through the running PADS program, while writeIntoNetlist
 * rewrites a file. Column numbers depend on the case, because a block starts in column A or B.
 */
#include "compare/modify_command.h"

#include "automation/class_names.h"
#include "automation/desktop.h"
#include "automation/pads/application.h"
#include "automation/pads/component.h"
#include "automation/pads/document.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/worksheet.h"
#include "command/running_pads_document.h"
#include "command/spreadsheet_attachment.h"
#include "common/cell_text.h"
#include "common/split_designator_list.h"
#include "compare/compare_row.h"
#include "compare/netlist_value_writes.h"
#include "compare/step_failure.h"
#include "handover/compare_sheet.h"
#include "handover/netlist_error.h"
#include "handover/protel_netlist.h"
#include "handover/write_value_attribute.h"

#include <optional>

namespace partwright::compare {

namespace sheets = automation::sheets;
namespace pads = automation::pads;

namespace {

enum class ReportSheet { ListReport, BomReport, Compare };
enum class Target { Layout, Logic, Netlist };

struct ModifyCase {
  ReportSheet sheet;
  Target target;
};

// One answer for three situations: no case fits, the block cannot be read, or there is no design
// to write to.
const QString kRefused = QStringLiteral("是否打了开Excel,是否选择了对应软件");

// The eight cases in their order: the first whose sheet name and source word both hold is run.
std::optional<ModifyCase> chooseCase(const QString& sheetName, const QString& source) {
  struct Row {
    const char* sheet;
    const char* word;
    ModifyCase chosen;
  };
  static const Row rows[] = {
      {"List Report", "Layout", {ReportSheet::ListReport, Target::Layout}},
      {"List Report", "Logic", {ReportSheet::ListReport, Target::Logic}},
      {"BOM Report", "Layout", {ReportSheet::BomReport, Target::Layout}},
      {"BOM Report", "Logic", {ReportSheet::BomReport, Target::Logic}},
      {"BOM Report", "Protel99se", {ReportSheet::BomReport, Target::Netlist}},
      {"Compare", "Layout", {ReportSheet::Compare, Target::Layout}},
      {"Compare", "Logic", {ReportSheet::Compare, Target::Logic}},
      {"Compare", "Protel99se", {ReportSheet::Compare, Target::Netlist}},
  };
  // A source naming both Layout and Logic gets Layout, which stands first. "List Report" with
  // Protel99se has no row and ends in the refusal.
  for (const Row& row : rows) {
    if (sheetName == QLatin1String(row.sheet) && source.contains(QLatin1String(row.word))) {
      return row.chosen;
    }
  }
  return std::nullopt;
}

// The block of the sheet below its header, down to the last filled row of the case's column.
ValueTable readBlock(sheets::Worksheet& sheet, ReportSheet kind) {
  const int lastColumn =
      kind == ReportSheet::Compare ? handover::compare_sheet::DesignDesignatorColumn : 1;
  // For Compare the design column F sets the end. BOM-only rows stand below the design rows after
  // alignment, so they fall outside the block.
  const int last = sheet.cells(sheets::MaxRows, lastColumn)->end(sheets::Direction::Up)->row();
  if (last < 2) return {};
  const QString first = kind == ReportSheet::Compare ? QStringLiteral("B2") : QStringLiteral("a2");
  const QString lastLetter =
      kind == ReportSheet::BomReport ? QStringLiteral("E") : QStringLiteral("H");
  return sheet.range(first + u':' + lastLetter + QString::number(last))->valueTable();
}

// The designators and values of the block, in sheet order.
std::vector<DesignatorValue> valuesOf(const ValueTable& block, ReportSheet kind,
                                      const QString& separator) {
  std::vector<DesignatorValue> values;
  for (int r = 1; r <= block.rows(); ++r) {
    switch (kind) {
      case ReportSheet::ListReport:
        // Columns count from the block's first column: 5 is E in the two reports, which start in
        // column A, but F in Compare, which starts in B.
        values.push_back({cellText(block.at(r, 5)), cellText(block.at(r, 6))});
        break;
      case ReportSheet::BomReport: {
        const QString list = cellText(block.at(r, 5));
        // An empty separator yields no designator here, not the whole list as one.
        if (list.isEmpty() || separator.isEmpty()) break;
        for (const QString& designator : splitDesignatorList(list, separator)) {
          values.push_back({designator, cellText(block.at(r, 2))});
        }
        break;
      }
      case ReportSheet::Compare:
        // Only rows the alignment paired: on an unaligned or duplicate-marked sheet the BOM value
        // of a row may belong to another part.
        if (sameCell(block.at(r, 1), block.at(r, 5))) {
          // A row with R1 in B, 10K in D and R1 in F gives R1 and 10K; one with an empty B next to
          // R2 gives nothing. Two blank designators also match, and the writers skip that pair.
          values.push_back({cellText(block.at(r, 5)), cellText(block.at(r, 3))});
        }
        break;
    }
  }
  return values;
}

QString endMessage(Target target, int changed) {
  const QString prefix = target == Target::Layout  ? QStringLiteral("PCB文档修改了")
                         : target == Target::Logic ? QStringLiteral("SCH文档修改了")
                                                   : QStringLiteral("修改了");
  return prefix + QString::number(changed) + QStringLiteral("个元件属性");
}

std::shared_ptr<pads::Document> attachDesign(command::CommandContext& ctx, Target target) {
  return command::runningPadsDocument(ctx.desktop, target == Target::Layout
                                                       ? automation::powerpcbClassName()
                                                       : automation::padsLogicClassName());
}

void writeIntoDesign(command::CommandContext& ctx, handover::ToolState& tool,
                     const ModifyCase& chosen, const std::vector<DesignatorValue>& values) {
  const auto document = attachDesign(ctx, chosen.target);
  if (!document) {
    ctx.prompts.inform(kRefused);
    return;
  }
  QString attribute = QStringLiteral("Value");
  // Only the List Report case writes to the attribute named in the settings, with one setting per
  // program; the other sheets write to Value.
  if (chosen.sheet == ReportSheet::ListReport) {
    tool.exportAttributeName = ctx.settings.text(
        chosen.target == Target::Layout ? Setting::LayoutAttribute : Setting::LogicAttribute);
    attribute = tool.exportAttributeName;
  }
  int changed = 0;
  const auto components = document->components();
  for (const DesignatorValue& entry : values) {
    if (entry.designator.isEmpty()) continue;
    // Each entry is a step of its own, so the failure message names the part and how many were
    // changed before it. Those earlier changes stay in the design.
    reportingStep(QStringLiteral("修改元件%1的属性%2 (已修改%3个)")
                      .arg(entry.designator, attribute)
                      .arg(changed),
                  [&] {
                    const auto part = components->item(entry.designator);
                    // A designator the design lacks is passed over without a message.
                    if (!part) return;
                    const auto current = part->attributes()->item(attribute);
                    // An equal value counts as no change and the part is not selected. A missing
                    // attribute is written even when the new value is empty.
                    if (current && current->value() == entry.value) return;
                    part->setSelected(true);
                    handover::writeAttribute(*part, attribute, entry.value);
                    ++changed;
                  });
  }
  ctx.prompts.inform(endMessage(chosen.target, changed));
}

// The BOM Report case asks through the spreadsheet program's own dialog; the pointer is set here,
// because the case was chosen from that program's active sheet. A dialog without a result becomes
// the empty path, which writeIntoNetlist takes as the end.
QString chooseNetlist(command::CommandContext& ctx, handover::ToolState& tool, ReportSheet kind) {
  const QString title = QStringLiteral("请选择Protel99se或者Altium Designer的net文件");
  if (kind == ReportSheet::BomReport) {
    const auto path = reportingStep(QStringLiteral("打开文件对话框"), [&] {
      return tool.spreadsheetApp->getOpenFilename(
          {.fileFilter = QStringLiteral("Files,*.net,所有文件(*.*),*.*"), .title = title});
    });
    return path.value_or(QString());
  }
  return command::chooseFile(ctx, QStringLiteral("文件类型(*.net)|*.net"), title);
}

void writeIntoNetlist(command::CommandContext& ctx, handover::ToolState& tool,
                      const ModifyCase& chosen, const std::vector<DesignatorValue>& values) {
  const QString path = chooseNetlist(ctx, tool, chosen.sheet);
  if (path.isEmpty()) return;
  // The file is read, changed in memory and written back to the same path, so a failure before the
  // write leaves it untouched.
  handover::ProtelNetlist netlist = handover::ProtelNetlist::readForRewrite(path);
  const int changed = writeReviewedValues(netlist, values);
  // Written back also when nothing changed, as the user expects the file to have been saved.
  netlist.write(path);
  ctx.prompts.inform(endMessage(chosen.target, changed));
}

void runModify(command::CommandContext& ctx, handover::ToolState& tool) {
  // A failed attach keeps the application an earlier command left.
  if (auto app = command::attachSpreadsheet(ctx, command::AttachMode::RunningOnly)) {
    tool.spreadsheetApp = std::move(app);
  }
  std::optional<ModifyCase> chosen;
  std::shared_ptr<sheets::Worksheet> sheet;
  // A missing program, a missing active sheet and a failing call all leave chosen empty and end in
  // the same refusal.
  try {
    if (tool.spreadsheetApp) sheet = tool.spreadsheetApp->activeSheet();
    if (sheet) chosen = chooseCase(sheet->name(), tool.source);
  } catch (const automation::AutomationError&) {
    chosen.reset();
  }
  if (!chosen) {
    ctx.prompts.inform(kRefused);
    return;
  }
  ValueTable block;
  try {
    block = readBlock(*sheet, chosen->sheet);
  } catch (const automation::AutomationError&) {
    ctx.prompts.inform(kRefused);
    return;
  }
  tool.partTable = block;
  // The separator matters to the BOM Report case alone; rows of the other two sheets are taken as
  // one designator each.
  const std::vector<DesignatorValue> values =
      valuesOf(block, chosen->sheet, ctx.settings.text(Setting::RefDesSeparator));
  if (chosen->target == Target::Netlist) {
    writeIntoNetlist(ctx, tool, *chosen, values);
  } else {
    writeIntoDesign(ctx, tool, *chosen, values);
  }
}

}  // namespace

// Turns both kinds of failure into a message; other exceptions pass through to the caller.
void modifyCommand(command::CommandContext& ctx, handover::ToolState& tool) {
  try {
    runModify(ctx, tool);
  } catch (const StepFailure& failure) {
    ctx.prompts.inform(failure.message());
  } catch (const handover::NetlistError& error) {
    ctx.prompts.inform(error.message());
  }
}

}  // namespace partwright::compare
