#include "padstools/layout_visibility_commands.h"

#include "automation/automation_error.h"
#include "automation/pads/pads.h"
#include "command/skip_failed_step.h"
#include "common/number_to_text.h"
#include "padstools/running_program.h"

namespace partwright::padstools {

namespace ap = automation::pads;
using command::skipFailedStep;

void sendLayerVisibility(command::CommandContext& ctx, const LayerKey& key, int value) {
  const auto app = runningProgram(ctx.desktop, automation::PadsProgram::Layout);
  if (!app) return;
  skipFailedStep([&] {
    const auto document = app->activeDocument();
    const auto layers = ap::requireObject(document).layers();
    const auto layer = key.number ? layers->item(*key.number) : layers->item(key.name);
    ap::requireObject(layer).setVisible(value != 0);
  });
}

void sendObjectVisibility(command::CommandContext& ctx, int code, int value) {
  const auto app = runningProgram(ctx.desktop, automation::PadsProgram::Layout);
  if (!app) return;
  skipFailedStep([&] { ap::requireObject(app->activeDocument()).setVisibility(code, value); });
}

QString unitName(int unit) {
  switch (unit) {
    case 0:
      return QStringLiteral("Current");
    case 1:
      return QStringLiteral("DataBase");
    case 2:
      return QStringLiteral("Mil");
    case 3:
      return QStringLiteral("Inch");
    case 4:
      return QStringLiteral("MM");
    default:
      return QString::number(unit);
  }
}

void showLayoutInformation(command::CommandContext& ctx) {
  const auto app = runningProgram(ctx.desktop, automation::PadsProgram::Layout);
  if (!app) return;
  std::shared_ptr<ap::Document> document;
  skipFailedStep([&] { document = app->activeDocument(); });
  const auto doc = [&]() -> ap::Document& { return ap::requireObject(document); };
  // Each line is one step: a value that cannot be read leaves its whole line out, the line feed
  // before it included.
  QString message;
  skipFailedStep([&] { message = QStringLiteral("File Name:") + doc().name(); });
  int unit = 0;
  skipFailedStep([&] { unit = doc().unit(); });
  message += QStringLiteral("\nUnit:") + unitName(unit);
  const auto line = [&](const char* label, const std::function<QString()>& value) {
    skipFailedStep([&] { message += u'\n' + QString::fromLatin1(label) + value(); });
  };
  line("Grid X:", [&] { return numberToText(doc().gridX()); });
  line("Grid Y:", [&] { return numberToText(doc().gridY()); });
  line("Component Count:", [&] { return QString::number(doc().components()->count()); });
  line("Jumper Count:", [&] { return QString::number(doc().jumpers()->count()); });
  line("Pin Count:", [&] { return QString::number(doc().pins()->count()); });
  line("Via Count:", [&] { return QString::number(doc().vias()->count()); });
  line("Net Count:", [&] { return QString::number(doc().nets()->count()); });
  line("Layer Count:", [&] { return QString::number(doc().layers()->count()); });
  line("LayerEnabled Count:", [&] { return QString::number(doc().electricalLayerCount()); });
  ctx.prompts.inform(message);
}

}  // namespace partwright::padstools
