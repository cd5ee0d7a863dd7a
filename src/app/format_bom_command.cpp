#include "app/format_bom_command.h"

#include "convert/format_bom.h"

namespace partwright::app {

void formatBomCommand(command::CommandContext& ctx, handover::ToolState& tool) {
  if (tool.source == QStringLiteral("Excel")) {
    convert::FormatBOM(ctx, tool);
  } else if (tool.source == QStringLiteral("Layout")) {
  } else if (tool.source == QStringLiteral("Altium Designer")) {
  } else if (tool.source == QStringLiteral("Part Layer")) {
    // The part report by layer is not part of the program yet.
  } else if (tool.source == QStringLiteral("Part SMT")) {
    // The part report by SMD flag is not part of the program yet.
  } else {
    ctx.prompts.inform(QStringLiteral("请选择对应选项!!!"));
  }
}

}  // namespace partwright::app
