/*
 * Answers position and net queries on one via, reporting each with a number counted from 1: the
 * via at index 0 is reported as 1.
 */
#include "builtin/pads/pads_via.h"

namespace partwright::builtin::pads {

PadsVia::PadsVia(DesignContext context, int index) : context_(std::move(context)), index_(index) {}

double PadsVia::positionX() {
  context_.read(QStringLiteral("Via.PositionX"), {index_ + 1});
  return context_.model->toUnit(via().x);
}

double PadsVia::positionY() {
  context_.read(QStringLiteral("Via.PositionY"), {index_ + 1});
  return context_.model->toUnit(via().y);
}

QString PadsVia::netName() {
  context_.read(QStringLiteral("Via.Net"), {index_ + 1});
  return via().net;
}

}  // namespace partwright::builtin::pads
