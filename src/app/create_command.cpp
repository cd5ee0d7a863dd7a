/*
 * Puts the conversion behind the reader: allowConversion precedes the dispatch, conversionSkipped
 * is asked after it, and a failed dispatch only informs the user.
 */
#include "app/create_command.h"

#include "convert/create_conversion.h"
#include "readers/create_dispatch.h"

namespace partwright::app {

void createCommand(command::CommandContext& ctx, handover::ToolState& tool) {
  tool.allowConversion();
  if (!readers::dispatchCreateReader(ctx, tool)) {
    ctx.prompts.inform(QStringLiteral("请选择对应软件"));
    return;
  }
  if (!tool.conversionSkipped()) convert::转换(ctx, tool);
}

}  // namespace partwright::app
