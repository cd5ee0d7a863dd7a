#include "handover/locate_part.h"

#include "automation/desktop.h"
#include "automation/pads/application.h"
#include "automation/pads/attribute.h"
#include "automation/pads/component.h"
#include "automation/pads/document.h"
#include "automation/pads/gate.h"
#include "automation/pads/jumper.h"
#include "automation/pads/require_object.h"
#include "automation/pads/sheet.h"
#include "automation/pads/view.h"
#include "command/skip_failed_step.h"
#include "common/leading_number.h"
#include "handover/run_logic_macro.h"

namespace partwright::handover {

namespace pads = automation::pads;
using command::skipFailedStep;
using pads::requireObject;

QString displayValue(pads::Component& part) {
  const auto value = part.attributes()->item(QStringLiteral("Value"));
  return value ? value->value().toUpper() : QStringLiteral("Nothing");
}

QString partLine(pads::Component& part, const QString& decal) {
  return part.name() + QStringLiteral("  ") + decal + QStringLiteral("  ") + displayValue(part);
}

double zoomRatio(const QString& ratioText) {
  QString text = ratioText;
  text.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
  return leadingNumber(text);
}

namespace {

std::shared_ptr<pads::Application> runningTool(automation::Desktop& desktop,
                                               automation::PadsProgram tool) {
  try {
    return desktop.getPads(automation::padsClassName(tool));
  } catch (const automation::AutomationError&) {
    return nullptr;
  }
}

std::shared_ptr<pads::Document> openDesign(pads::Application& app) {
  try {
    return app.activeDocument();
  } catch (const automation::AutomationError&) {
    return nullptr;
  }
}

void clearSelection(pads::Document& doc) {
  skipFailedStep([&] { doc.selectObjects(std::nullopt, std::nullopt, false); });
}

QString locateInLayout(pads::Document& doc, const QString& designator, const QString& ratioText) {
  clearSelection(doc);
  // A designator names a part or a jumper; the look-up of the other kind fails and is passed over.
  skipFailedStep([&] { requireObject(doc.components()->item(designator)).setSelected(true); });
  skipFailedStep([&] { requireObject(doc.jumpers()->item(designator)).setSelected(true); });
  QString line;
  skipFailedStep([&] {
    const auto part = doc.components()->item(designator);
    auto& found = requireObject(part);
    line = partLine(found, found.decal());
  });
  std::shared_ptr<pads::View> view;
  skipFailedStep([&] { view = doc.activeView(); });
  if (!view) return line;
  skipFailedStep([&] { view->setExtentsToSelection(); });
  skipFailedStep([&] { view->setScale(view->zoom() * 0.001 * zoomRatio(ratioText)); });
  skipFailedStep([&] { view->refresh(); });
  return line;
}

QString locateInLogic(command::CommandContext& ctx, pads::Application& app, pads::Document& doc,
                      const QString& designator) {
  clearSelection(doc);
  std::shared_ptr<pads::Component> part;
  QString line;
  skipFailedStep([&] {
    part = doc.components()->item(designator);
    auto& found = requireObject(part);
    line = partLine(found, found.pcbDecal());
  });
  std::shared_ptr<pads::Gate> gate;
  skipFailedStep([&] { gate = requireObject(part).gates()->item(1); });
  double x = 0;
  double y = 0;
  skipFailedStep([&] { x = requireObject(gate).positionX(); });
  skipFailedStep([&] { y = requireObject(gate).positionY(); });
  skipFailedStep([&] { requireObject(requireObject(gate).sheet()).activate(); });
  skipFailedStep([&] { requireObject(doc.activeView()).setExtents(x, y, x, y); });
  skipFailedStep([&] { requireObject(part).setSelected(true); });
  // The zoom runs also when the part is missing: it then zooms to an empty selection.
  RunLogicMacro(ctx.prompts, app, LogicZoomMacro());
  return line;
}

}  // namespace

QString LocatePart(command::CommandContext& ctx, automation::PadsProgram tool,
                   const QString& designator, const QString& ratioText) {
  const auto app = runningTool(ctx.desktop, tool);
  if (!app) return {};
  const auto doc = openDesign(*app);
  if (!doc) return {};
  if (tool == automation::PadsProgram::Logic) return locateInLogic(ctx, *app, *doc, designator);
  return locateInLayout(*doc, designator, ratioText);
}

}  // namespace partwright::handover
