/*
 * Turns router commands into flags of the shared model or, for optimize and route, into reported
 * calls that carry the current selection and change nothing in the model here.
 */
#include "builtin/pads/pads_router.h"

namespace partwright::builtin::pads {

PadsRouter::PadsRouter(DesignContext context) : context_(std::move(context)) {}

QJsonArray PadsRouter::selectedNames() const {
  QJsonArray names;
  // Parts come before nets, each in model order, not in the order of picking.
  for (const auto& component : context_.model->components) {
    if (context_.model->isSelected(*component)) names.append(component->name);
  }
  for (const auto& net : context_.model->nets) {
    if (net->selected) names.append(net->name);
  }
  return names;
}

void PadsRouter::setRun(bool run) {
  context_.act(QStringLiteral("Run"), {run});
  context_.model->routing = run;
  // Starting a run lifts a pause, but stopping one leaves paused as it was.
  if (run) context_.model->paused = false;
  context_.changed();
}

void PadsRouter::setPause(bool pause) {
  context_.act(QStringLiteral("Pause"), {pause});
  context_.model->paused = pause;
  context_.changed();
}

void PadsRouter::optimize() { context_.act(QStringLiteral("Optimize"), selectedNames()); }

void PadsRouter::route() { context_.act(QStringLiteral("Route"), selectedNames()); }

}  // namespace partwright::builtin::pads
