/*
 * Shows the selection in PADS: first a layer command to the application, then a zoom of the
 * document.
 */
#include "padstools/browser_board_view.h"

#include "handover/layout_zoom.h"
#include "padstools/decal_window.h"

#include <QComboBox>
#include <QLineEdit>

namespace partwright::padstools {

void showSelectionOnBoard(Decal& w, const std::shared_ptr<ap::Application>& app, ap::Document* doc,
                          const std::shared_ptr<ap::Collection<ap::PadsObject>>& selected,
                          int count) {
  // Exactly one part with "Only" chosen gives that part's layer, such as "z 2" for layer 2; any
  // other case sends "z *".
  const bool onlyOne = count == 1 && w.Combo1->currentText() == QStringLiteral("Only");
  if (onlyOne) {
    step([&] {
      const int layer = asComponent(selected->item(1))->layer();
      app->modelessCmd(QStringLiteral("z ") + QString::number(layer));
    });
  } else {
    step([&] { app->modelessCmd(QStringLiteral("z *")); });
  }
  // Without a document only the zoom is left out; the layer step has already had its turn.
  if (!doc) return;
  handover::layoutZoom(
      *doc, onlyOne ? handover::LayoutZoomSteps::FitAndScale : handover::LayoutZoomSteps::FitOnly,
      w.Text2->text());
}

}  // namespace partwright::padstools
