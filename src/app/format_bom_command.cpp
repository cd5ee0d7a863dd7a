#include "app/format_bom_command.h"

#include "convert/format_bom.h"

namespace partwright::app {

void formatBomCommand(ui::CommandContext& ctx) {
  if (ctx.source == QStringLiteral("Excel")) {
    convert::FormatBOM(ctx);
  } else if (ctx.source == QStringLiteral("Layout")) {
  } else if (ctx.source == QStringLiteral("Altium Designer")) {
  } else if (ctx.source == QStringLiteral("Part Layer")) {
    // The part report by layer is not part of the program yet.
  } else if (ctx.source == QStringLiteral("Part SMT")) {
    // The part report by SMD flag is not part of the program yet.
  } else {
    ctx.prompts.inform(QStringLiteral("请选择对应选项!!!"));
  }
}

}  // namespace partwright::app
