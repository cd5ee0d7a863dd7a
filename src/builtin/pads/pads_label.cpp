/*
 * Reads and writes one text label of a part. Calls are reported with the part's name and the
 * label's number, setters adding the new value. Plain fields are stored through the write helper;
 * positions take their own path because they are converted between the document's unit and the
 * stored one.
 */
#include "builtin/pads/pads_label.h"

namespace partwright::builtin::pads {

PadsLabel::PadsLabel(DesignContext context, std::shared_ptr<ComponentData> component, int index)
    : context_(std::move(context)), component_(std::move(component)), index_(index) {}

// Callers see labels numbered from 1, while the index counts from 0: index 1 is reported as label
// 2.
QJsonArray PadsLabel::args() const { return {component_->name, index_ + 1}; }

QJsonArray PadsLabel::args(const QJsonValue& value) const {
  QJsonArray result = args();
  result.append(value);
  return result;
}

// Reports the value, stores it, then signals the change. The field is a reference into the label's
// own data, so the assignment alters the model directly. V is deduced from both field and value,
// which must therefore have the same type.
template <class V>
void PadsLabel::write(const char* member, V& field, V value) {
  context_.act(QStringLiteral("Label.") + QLatin1String(member), args(value));
  field = value;
  context_.changed();
}

QString PadsLabel::value() {
  context_.read(QStringLiteral("Label.Value"), args());
  return label().text;
}

int PadsLabel::display() {
  context_.read(QStringLiteral("Label.Display"), args());
  return label().display;
}

void PadsLabel::setDisplay(int display) { write("Display", label().display, display); }

double PadsLabel::positionX() {
  context_.read(QStringLiteral("Label.PositionX"), args());
  return context_.model->toUnit(label().x);
}

void PadsLabel::setPositionX(double x) {
  context_.act(QStringLiteral("Label.PositionX"), args(x));
  // The caller's value was reported unchanged above; only the stored one is converted. The write
  // helper would store x as given, so it does not fit here.
  label().x = context_.model->fromUnit(x);
  context_.changed();
}

double PadsLabel::positionY() {
  context_.read(QStringLiteral("Label.PositionY"), args());
  return context_.model->toUnit(label().y);
}

void PadsLabel::setPositionY(double y) {
  context_.act(QStringLiteral("Label.PositionY"), args(y));
  // Converted as for X, so that reading the position back through toUnit gives it in the
  // document's unit.
  label().y = context_.model->fromUnit(y);
  context_.changed();
}

double PadsLabel::orientation() {
  context_.read(QStringLiteral("Label.Orientation"), args());
  return label().orientation;
}

void PadsLabel::setOrientation(double degrees) {
  write("Orientation", label().orientation, degrees);
}

int PadsLabel::rightReading() {
  context_.read(QStringLiteral("Label.RightReading"), args());
  return label().rightReading;
}

void PadsLabel::setRightReading(int rightReading) {
  write("RightReading", label().rightReading, rightReading);
}

int PadsLabel::horzJustification() {
  context_.read(QStringLiteral("Label.HorzJustification"), args());
  return label().horzJustification;
}

void PadsLabel::setHorzJustification(int justification) {
  write("HorzJustification", label().horzJustification, justification);
}

int PadsLabel::vertJustification() {
  context_.read(QStringLiteral("Label.VertJustification"), args());
  return label().vertJustification;
}

void PadsLabel::setVertJustification(int justification) {
  write("VertJustification", label().vertJustification, justification);
}

}  // namespace partwright::builtin::pads
