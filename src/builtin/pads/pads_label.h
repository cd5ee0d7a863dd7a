/*
 * Declares the automation object for one label of a part, found by index in the part's shared
 * record. The text can only be read; display, position, orientation and justification can also be
 * set.
 */
#pragma once

#include "automation/pads/label.h"
#include "builtin/pads/design_context.h"

#include <QJsonArray>

#include <memory>

namespace partwright::builtin::pads {

class PadsLabel final : public automation::pads::Label {
 public:
  PadsLabel(DesignContext context, std::shared_ptr<ComponentData> component, int index);

  QString value() override;
  int display() override;
  void setDisplay(int display) override;
  double positionX() override;
  void setPositionX(double x) override;
  double positionY() override;
  void setPositionY(double y) override;
  double orientation() override;
  void setOrientation(double degrees) override;
  int rightReading() override;
  void setRightReading(int rightReading) override;
  int horzJustification() override;
  void setHorzJustification(int justification) override;
  int vertJustification() override;
  void setVertJustification(int justification) override;

 private:
  // The method is const yet gives a writable reference, since the constness covers the pointer and
  // not the record. Setters rely on this.
  LabelData& label() const { return component_->labels[static_cast<size_t>(index_)]; }
  // The part's name and the label's number (from 1), then the value written.
  QJsonArray args() const;
  QJsonArray args(const QJsonValue& value) const;
  // The body is in the source file, so the template can be used only there.
  template <class V>
  void write(const char* member, V& field, V value);

  DesignContext context_;
  std::shared_ptr<ComponentData> component_;
  // Counts from 0, unlike the number that args reports.
  int index_;
};

}  // namespace partwright::builtin::pads
