#include "app/create_command.h"

#include "convert/create_conversion.h"
#include "readers/create_dispatch.h"

namespace partwright::app {

void createCommand(ui::CommandContext& ctx) {
  ctx.tool.conversionSkipFlag.clear();
  if (!readers::dispatchCreateReader(ctx)) {
    ctx.prompts.inform(QStringLiteral("请选择对应软件"));
    return;
  }
  if (ctx.tool.conversionSkipFlag != QLatin1String("ON")) convert::转换(ctx);
}

}  // namespace partwright::app
