/*
 * Lets callers inspect one board layer through an abstract interface; only its visibility can be
 * changed.
 */
#pragma once

#include <QString>

namespace partwright::automation::pads {

// A board layer.
class Layer {
 public:
  virtual ~Layer() = default;

  // Document::layers() looks up item(n) by this number, not by position.
  virtual int number() = 0;
  virtual QString name() = 0;
  virtual int layerType() = 0;
  virtual bool visible() = 0;
  virtual void setVisible(bool visible) = 0;
};

}  // namespace partwright::automation::pads
