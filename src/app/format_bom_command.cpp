#include "app/format_bom_command.h"

#include "automation/automation_error.h"
#include "convert/format_bom.h"
#include "convert/format_conversion.h"
#include "readers/altium_format_bom.h"
#include "readers/layout_format_bom.h"

namespace partwright::app {

namespace {

// The list builders' later steps and the conversion are not guarded: a failing call stops the
// command there, and the user is told which step it was. The program goes on.
template <typename Step>
bool namedStep(command::CommandContext& ctx, const QString& name, Step&& step) {
  try {
    step();
    return true;
  } catch (const automation::AutomationError& error) {
    ctx.prompts.inform(QStringLiteral("运行 %1 时出错:\n%2").arg(name, error.description()));
    return false;
  }
}

// A list builder, then the conversion when the list is ready.
template <typename Builder>
void buildAndConvert(command::CommandContext& ctx, handover::ToolState& tool, const QString& name,
                     Builder&& builder) {
  bool ready = false;
  if (!namedStep(ctx, name, [&] { ready = builder(ctx, tool); }) || !ready) return;
  namedStep(ctx, QStringLiteral("Format转换"), [&] { convert::Format转换(ctx, tool); });
}

}  // namespace

void formatBomCommand(command::CommandContext& ctx, handover::ToolState& tool,
                      const partreport::ProgramStatusText& status) {
  if (tool.source == QStringLiteral("Excel")) {
    convert::FormatBOM(ctx, tool);
  } else if (tool.source == QStringLiteral("Layout")) {
    buildAndConvert(ctx, tool, QStringLiteral("LayoutFormatBOM"), readers::LayoutFormatBOM);
  } else if (tool.source == QStringLiteral("Altium Designer")) {
    buildAndConvert(ctx, tool, QStringLiteral("AltiumFormatBOM"), readers::AltiumFormatBOM);
  } else if (tool.source == QStringLiteral("Part Layer")) {
    partreport::BuildPartReport(ctx, partreport::GroupingMode::layer(), status);
  } else if (tool.source == QStringLiteral("Part SMT")) {
    partreport::BuildPartReport(ctx, partreport::GroupingMode::smdFlag(), status);
  } else {
    ctx.prompts.inform(QStringLiteral("请选择对应选项!!!"));
  }
}

}  // namespace partwright::app
