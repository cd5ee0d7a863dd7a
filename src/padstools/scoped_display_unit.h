#pragma once

#include "automation/pads/document.h"

#include <memory>
#include <optional>

namespace partwright::padstools {

// Switches a board document to a display unit for a scope and puts the unit it had back on every
// way out. A unit that could not be read is left alone at the end.
class ScopedDisplayUnit {
 public:
  ScopedDisplayUnit(std::shared_ptr<automation::pads::Document> document, int unit);
  ~ScopedDisplayUnit();
  ScopedDisplayUnit(const ScopedDisplayUnit&) = delete;
  ScopedDisplayUnit& operator=(const ScopedDisplayUnit&) = delete;

 private:
  std::shared_ptr<automation::pads::Document> document_;
  std::optional<int> saved_;
};

}  // namespace partwright::padstools
