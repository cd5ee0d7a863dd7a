/*
 * Implements a gate as a part record plus an index into that part's gates. Calls report themselves
 * under the gate's current name, then read or write the gate's data in place, and setters end with
 * changed. Items of the visibility table are range-checked before use.
 */
#include "builtin/pads/pads_gate.h"

#include "automation/automation_error.h"
#include "builtin/pads/pads_sheet.h"

namespace partwright::builtin::pads {

PadsGate::PadsGate(DesignContext context, std::shared_ptr<ComponentData> component, int index)
    : context_(std::move(context)), component_(std::move(component)), index_(index) {}

// The pads qualifier is needed: inside the class, the plain name would find this member and not
// the free function. The name is worked out anew each time.
QString PadsGate::gateName() const { return pads::gateName(*component_, index_); }

QString PadsGate::name() {
  context_.read(QStringLiteral("Gate.Name"), {gateName()});
  return gateName();
}

bool PadsGate::selected() {
  context_.read(QStringLiteral("Gate.Selected"), {gateName()});
  return gate().selected;
}

void PadsGate::setSelected(bool selected) {
  context_.act(QStringLiteral("Gate.Selected"), {gateName(), selected});
  gate().selected = selected;
  context_.changed();
}

double PadsGate::positionX() {
  context_.read(QStringLiteral("Gate.PositionX"), {gateName()});
  return gate().x;
}

double PadsGate::positionY() {
  context_.read(QStringLiteral("Gate.PositionY"), {gateName()});
  return gate().y;
}

std::shared_ptr<automation::pads::Sheet> PadsGate::sheet() {
  context_.read(QStringLiteral("Gate.Sheet"), {gateName()});
  return std::make_shared<PadsSheet>(context_, gate().sheet);
}

void PadsGate::checkItem(int item) {
  // Items count from 0, so 0 and 7 are valid while -1 and 8 throw NoSuchItem.
  if (item < 0 || item > 7) {
    throw automation::AutomationError(automation::ErrorCode::NoSuchItem,
                                      QStringLiteral("Subscript out of range"));
  }
}

int PadsGate::visibility(int item) {
  context_.read(QStringLiteral("Gate.Visibility"), {gateName(), item});
  checkItem(item);
  return gate().visibility[static_cast<size_t>(item)];
}

void PadsGate::setVisibility(int item, int value) {
  context_.act(QStringLiteral("Gate.Visibility"), {gateName(), item, value});
  // Must come before the cast below, which would turn -1 into a huge index.
  checkItem(item);
  gate().visibility[static_cast<size_t>(item)] = value;
  context_.changed();
}

}  // namespace partwright::builtin::pads
