#include "app/format_bom_command.h"

#include "convert/format_bom.h"
#include "convert/format_conversion.h"
#include "readers/altium_format_bom.h"
#include "readers/layout_format_bom.h"
#include "readers/unguarded_steps.h"

namespace partwright::app {

namespace {

// The list builders' later steps and the conversion are not guarded: a failing call stops the
// command there with one message naming the step, as the Create readers' unguarded steps do.
template <typename Builder>
void buildAndConvert(command::CommandContext& ctx, handover::ToolState& tool, const QString& step,
                     Builder&& builder) {
  readers::UnguardedSteps steps(ctx, tool);
  bool ready = false;
  if (!steps.run(step, [&] { ready = builder(ctx, tool); }) || !ready) return;
  steps.run(QStringLiteral("Format转换"), [&] { convert::Format转换(ctx, tool); });
}

}  // namespace

void formatBomCommand(command::CommandContext& ctx, handover::ToolState& tool,
                      const partreport::ProgramStatusText& status) {
  if (tool.source == QStringLiteral("Excel")) {
    convert::FormatBOM(ctx, tool);
  } else if (tool.source == QStringLiteral("Layout")) {
    buildAndConvert(ctx, tool, QStringLiteral("读取PADS Layout元件清单"), readers::LayoutFormatBOM);
  } else if (tool.source == QStringLiteral("Altium Designer")) {
    buildAndConvert(ctx, tool, QStringLiteral("读取Altium元件清单"), readers::AltiumFormatBOM);
  } else if (tool.source == QStringLiteral("Part Layer")) {
    partreport::BuildPartReport(ctx, partreport::GroupingMode::layer(), status);
  } else if (tool.source == QStringLiteral("Part SMT")) {
    partreport::BuildPartReport(ctx, partreport::GroupingMode::smdFlag(), status);
  } else {
    ctx.prompts.inform(QStringLiteral("请选择对应选项!!!"));
  }
}

}  // namespace partwright::app
