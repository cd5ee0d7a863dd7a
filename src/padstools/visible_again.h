#pragma once

#include "automation/pads/application.h"

#include <memory>

namespace partwright::padstools {

// Hides a program's window for the life of the object and shows it again on every way out.
class VisibleAgain {
 public:
  explicit VisibleAgain(std::shared_ptr<automation::pads::Application> app);
  VisibleAgain(const VisibleAgain&) = delete;
  VisibleAgain& operator=(const VisibleAgain&) = delete;
  ~VisibleAgain();

 private:
  std::shared_ptr<automation::pads::Application> app_;
};

}  // namespace partwright::padstools
