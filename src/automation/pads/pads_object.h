#pragma once

#include <QString>

namespace partwright::automation::pads {

// What every selectable object of a design has: its name (the default property) and its
// selection. Setting Selected to true adds the object to the selection, false removes it.
class PadsObject {
 public:
  virtual ~PadsObject() = default;

  virtual QString name() = 0;
  virtual bool selected() = 0;
  virtual void setSelected(bool selected) = 0;
};

}  // namespace partwright::automation::pads
