/*
 * Fits the active view to the selection, optionally rescales it, and refreshes it, with each step
 * guarded on its own so that a failure does not stop the later ones.
 */
#include "handover/layout_zoom.h"

#include "automation/pads/document.h"
#include "automation/pads/require_object.h"
#include "automation/pads/view.h"
#include "command/skip_failed_step.h"
#include "common/leading_number.h"

#include <memory>

namespace partwright::handover {

void layoutZoom(automation::pads::Document& document, LayoutZoomSteps steps,
                const QString& zoomPercent) {
  std::shared_ptr<automation::pads::View> view;
  command::skipFailedStep([&] { view = document.activeView(); });
  command::skipFailedStep([&] { automation::pads::requireObject(view).setExtentsToSelection(); });
  if (steps == LayoutZoomSteps::FitAndScale) {
    double zoom = 0;
    // Must follow the fit, which changes the zoom being read.
    command::skipFailedStep([&] { zoom = automation::pads::requireObject(view).zoom(); });
    command::skipFailedStep([&] {
      // A zoom of 50 and a leading number of 80 give 0.001 * 50 * 80 = 4.
      automation::pads::requireObject(view).setScale(0.001 * zoom * leadingNumber(zoomPercent));
    });
  }
  command::skipFailedStep([&] { automation::pads::requireObject(view).refresh(); });
}

}  // namespace partwright::handover
