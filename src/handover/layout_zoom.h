#pragma once

#include <QString>

namespace partwright::automation::pads {
class Document;
}

namespace partwright::handover {

enum class LayoutZoomSteps {
  FitOnly,      // fit the view to the selection and refresh it
  FitAndScale,  // fit, then scale by the view's zoom and the scale box, then refresh
};

// Brings the selection of PADS Layout into view. The factor of the scale step is
// 0.001 x Zoom (read after the fit) x the leading number of ZOOM_PERCENT, unchecked. Each step
// that fails is passed over.
void layoutZoom(automation::pads::Document& document, LayoutZoomSteps steps,
                const QString& zoomPercent);

}  // namespace partwright::handover
