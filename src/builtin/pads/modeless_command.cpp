#include "builtin/pads/modeless_command.h"

#include "automation/automation_error.h"

#include <QStringList>

#include <optional>

namespace partwright::builtin::pads {

namespace {

// "12.500" or, written with a comma as the decimal sign, "12,500".
std::optional<double> coordinate(QString text) {
  text.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

ModelessCommand::ModelessCommand(DesignContext context) : context_(std::move(context)) {}

void ModelessCommand::refuse(const QString& command) {
  throw automation::AutomationError(automation::ErrorCode::Refused,
                                    QStringLiteral("Unknown modeless command: %1").arg(command));
}

void ModelessCommand::run(const QString& command) {
  const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.isEmpty()) refuse(command);
  const QString verb = words.first().toLower();
  if (verb == QLatin1String("z") && words.size() == 2) {
    showLayers(words[1]);
  } else if (verb == QLatin1String("ss") && words.size() == 2) {
    selectByName(words[1]);
  } else if (verb == QLatin1String("s") && words.size() == 3) {
    centreView(words[1], words[2]);
  } else {
    refuse(command);
  }
  context_.changed();
}

void ModelessCommand::showLayers(const QString& which) {
  auto& model = *context_.model;
  if (which == QLatin1String("*")) {
    for (const auto& layer : model.layers) layer->visible = true;
    return;
  }
  bool ok = false;
  const int number = which.toInt(&ok);
  if (!ok || !model.findLayer(number)) refuse(QStringLiteral("z ") + which);
  for (const auto& layer : model.layers) layer->visible = layer->number == number;
}

void ModelessCommand::selectByName(const QString& name) {
  auto& model = *context_.model;
  if (const auto component = model.findComponent(name)) {
    model.setSelected(*component, true);
  } else if (const auto jumper = model.findJumper(name)) {
    jumper->selected = true;
  } else if (const auto net = model.findNet(name)) {
    net->selected = true;
  } else if (const auto pin = model.findPin(name)) {
    pin->first->pins[static_cast<size_t>(pin->second)].selected = true;
  } else {
    refuse(QStringLiteral("ss ") + name);
  }
}

void ModelessCommand::centreView(const QString& xText, const QString& yText) {
  const auto x = coordinate(xText);
  const auto y = coordinate(yText);
  if (!x || !y) refuse(QStringLiteral("s %1 %2").arg(xText, yText));
  auto& model = *context_.model;
  auto& view = model.view;
  const double halfWidth = (view.x2 - view.x1) / 2;
  const double halfHeight = (view.y2 - view.y1) / 2;
  const double cx = model.fromUnit(*x);
  const double cy = model.fromUnit(*y);
  view.x1 = cx - halfWidth;
  view.x2 = cx + halfWidth;
  view.y1 = cy - halfHeight;
  view.y2 = cy + halfHeight;
}

}  // namespace partwright::builtin::pads
