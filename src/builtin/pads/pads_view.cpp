/*
 * Carries out view commands by changing the view held in the shared model. Each command is
 * reported first, then applied, then announced with changed(), so listeners find the new view in
 * place.
 */
#include "builtin/pads/pads_view.h"

namespace partwright::builtin::pads {

PadsView::PadsView(DesignContext context) : context_(std::move(context)) {}

void PadsView::setExtentsToSelection() {
  context_.act(QStringLiteral("SetExtentsToSelection"));
  // An empty selection leaves the view where it is.
  if (const auto box = context_.model->selectionBounds()) context_.model->fitView(*box);
  context_.changed();
}

void PadsView::setExtents(double x1, double y1, double x2, double y2) {
  context_.act(QStringLiteral("SetExtents"), {x1, y1, x2, y2});
  const auto& model = *context_.model;
  // The corners arrive in the design's current unit and are converted for fitView, while the
  // report above keeps them as the caller gave them.
  context_.model->fitView(
      {model.fromUnit(x1), model.fromUnit(y1), model.fromUnit(x2), model.fromUnit(y2)});
  context_.changed();
}

void PadsView::setExtentsToSheet() {
  context_.act(QStringLiteral("SetExtentsToSheet"));
  context_.model->fitView(context_.model->sheetBounds());
  context_.changed();
}

double PadsView::zoom() {
  context_.read(QStringLiteral("Zoom"));
  return context_.model->view.zoom;
}

void PadsView::setScale(double factor) {
  context_.act(QStringLiteral("SetScale"), {factor});
  // Scale and zoom are separate fields, so zoom() does not return this factor.
  context_.model->view.scale = factor;
  context_.changed();
}

void PadsView::refresh() {
  context_.act(QStringLiteral("Refresh"));
  // No model data changes here; the notification alone makes listeners redraw.
  context_.changed();
}

}  // namespace partwright::builtin::pads
