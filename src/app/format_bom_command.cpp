#include "app/format_bom_command.h"

#include "convert/format_bom.h"

namespace partwright::app {

void formatBomCommand(command::CommandContext& ctx, handover::ToolState& tool,
                      const partreport::ProgramStatusText& status) {
  if (tool.source == QStringLiteral("Excel")) {
    convert::FormatBOM(ctx, tool);
  } else if (tool.source == QStringLiteral("Layout")) {
  } else if (tool.source == QStringLiteral("Altium Designer")) {
  } else if (tool.source == QStringLiteral("Part Layer")) {
    partreport::BuildPartReport(ctx, partreport::GroupingMode::layer(), status);
  } else if (tool.source == QStringLiteral("Part SMT")) {
    partreport::BuildPartReport(ctx, partreport::GroupingMode::smdFlag(), status);
  } else {
    ctx.prompts.inform(QStringLiteral("请选择对应选项!!!"));
  }
}

}  // namespace partwright::app
