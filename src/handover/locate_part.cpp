/*
 * Finds a named part in a running PADS program, selects it, moves the view to it and returns its
 * descriptive line. locatePart picks the board or the schematic path; both attach to the program,
 * take its active document and clear the selection before looking up the part. Most steps are
 * guarded separately, so later ones still run on whatever objects were obtained.
 */
#include "handover/locate_part.h"

#include "automation/automation_error.h"
#include "automation/desktop.h"
#include "automation/pads/pads.h"
#include "command/skip_failed_step.h"
#include "handover/layout_zoom.h"
#include "handover/part_line.h"
#include "handover/run_logic_macro.h"

namespace partwright::handover {

namespace ap = automation::pads;
using command::skipFailedStep;

namespace {

// Turns a failed attach into null, on which both paths return the default result: ranToEnd true
// and an empty part line.
std::shared_ptr<ap::Application> attach(command::CommandContext& ctx,
                                        automation::PadsProgram program) {
  try {
    return ctx.desktop.getPads(automation::padsClassName(program));
  } catch (const automation::AutomationError&) {
    return nullptr;
  }
}

bool isMissingObject(const automation::AutomationError& error) {
  return error.is(automation::ErrorCode::ObjectNotSet);
}

LocateResult locateOnBoard(command::CommandContext& ctx, const LocateRequest& request) {
  LocateResult result;
  const auto app = attach(ctx, request.program);
  if (!app) return result;
  std::shared_ptr<ap::Document> doc;
  skipFailedStep([&] { doc = app->activeDocument(); });
  if (!doc && request.quiet) return result;
  // Drops the earlier selection first, because the closing zoom fits whatever is selected.
  skipFailedStep([&] { ap::requireObject(doc).selectObjects(std::nullopt, std::nullopt, false); });
  std::shared_ptr<ap::Component> part;
  try {
    part = ap::requireObject(doc).components()->item(request.name);
    ap::requireObject(part).setSelected(true);
  } catch (const automation::AutomationError& error) {
    // With a document present, a missing object here means the part was not found. Other errors,
    // and quiet requests, fall through to the remaining steps.
    if (doc && isMissingObject(error) && !request.quiet) {
      ctx.prompts.inform(QStringLiteral("请选择Logic软件"));
      return {.ranToEnd = false, .partLine = {}};
    }
  }
  // In a quiet request this is reached even when no component has the name, so a jumper alone can
  // still be selected and zoomed to.
  if (request.withJumper) {
    skipFailedStep([&] {
      ap::requireObject(ap::requireObject(doc).jumpers()->item(request.name)).setSelected(true);
    });
  }
  skipFailedStep([&] {
    auto& p = ap::requireObject(part);
    const QString name = p.name();
    const QString decal = p.decal();
    // Assigned only after the name, decal and value were all read; a failure in between leaves the
    // line empty rather than partial.
    result.partLine = partLine(name, decal, displayValue(valueAttribute(p)));
  });
  skipFailedStep([&] {
    const int layer = ap::requireObject(part).layer();
    if (request.layerShow == QStringLiteral("Only")) {
      // Layer 2, for example, sends "z 2".
      app->modelessCmd(QStringLiteral("z ") + QString::number(layer));
    }
  });
  // Comes after both selections so that the fit covers part and jumper.
  if (doc) layoutZoom(*doc, LayoutZoomSteps::FitAndScale, request.zoomPercent);
  return result;
}

LocateResult locateInSchematic(command::CommandContext& ctx, const LocateRequest& request) {
  LocateResult result;
  const auto app = attach(ctx, request.program);
  if (!app) return result;
  std::shared_ptr<ap::Document> doc;
  // One guard covers both calls, since a null document shows itself only at requireObject. A
  // missing object ends the run, silently if quiet; other errors let it continue.
  try {
    doc = app->activeDocument();
    ap::requireObject(doc).selectObjects(std::nullopt, std::nullopt, false);
  } catch (const automation::AutomationError& error) {
    if (isMissingObject(error) && request.quiet) return result;
    if (isMissingObject(error)) {
      ctx.prompts.inform(QStringLiteral("请选择Layout软件"));
      return {.ranToEnd = false, .partLine = {}};
    }
  }
  std::shared_ptr<ap::Component> part;
  skipFailedStep([&] {
    part = ap::requireObject(doc).components()->item(request.name);
    auto& p = ap::requireObject(part);
    const QString name = p.name();
    const QString decal = p.pcbDecal();
    result.partLine = partLine(name, decal, displayValue(valueAttribute(p)));
  });
  // A part the schematic lacks leaves its position unread; the view is then left alone.
  std::optional<std::pair<double, double>> at;
  skipFailedStep([&] {
    const auto gate = ap::requireObject(part).gates()->item(1);
    auto& g = ap::requireObject(gate);
    // Stored before the sheet is activated, so a failed activation does not lose the position.
    at = std::pair{g.positionX(), g.positionY()};
    ap::requireObject(g.sheet()).activate();
  });
  if (at) {
    skipFailedStep([&] {
      // Both corners are the same point, so the extents carry a position but no size.
      ap::requireObject(ap::requireObject(doc).activeView())
          .setExtents(at->first, at->second, at->first, at->second);
    });
  }
  skipFailedStep([&] {
    // Looks the part up again, independently of whether the earlier steps succeeded.
    ap::requireObject(ap::requireObject(doc).components()->item(request.name)).setSelected(true);
  });
  runLogicMacro(*app, ctx.prompts, logicZoomMacro());
  return result;
}

}  // namespace

LocateResult locatePart(command::CommandContext& ctx, const LocateRequest& request) {
  if (request.program == automation::PadsProgram::Layout) return locateOnBoard(ctx, request);
  return locateInSchematic(ctx, request);
}

}  // namespace partwright::handover
