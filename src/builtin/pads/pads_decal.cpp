/*
 * Answers for a decal by way of the parts that name it. No selection flag is kept here: reading
 * works it out from those parts, and writing passes the flag on to them.
 */
#include "builtin/pads/pads_decal.h"

namespace partwright::builtin::pads {

PadsDecal::PadsDecal(DesignContext context, QString name)
    : context_(std::move(context)), name_(std::move(name)) {}

QString PadsDecal::name() {
  context_.read(QStringLiteral("Decal.Name"), {name_});
  return name_;
}

bool PadsDecal::selected() {
  context_.read(QStringLiteral("Decal.Selected"), {name_});
  bool any = false;
  for (const auto& component : context_.model->components) {
    if (component->decal != name_) continue;
    // One unselected part settles the answer: with two of three parts selected the result is
    // false. Without parts, any stays false.
    if (!context_.model->isSelected(*component)) return false;
    any = true;
  }
  return any;
}

void PadsDecal::setSelected(bool selected) {
  context_.act(QStringLiteral("Decal.Selected"), {name_, selected});
  for (const auto& component : context_.model->components) {
    if (component->decal == name_) context_.model->setSelected(*component, selected);
  }
  context_.changed();
}

}  // namespace partwright::builtin::pads
