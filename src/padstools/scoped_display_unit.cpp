#include "padstools/scoped_display_unit.h"

#include "automation/automation_error.h"
#include "command/skip_failed_step.h"

namespace partwright::padstools {

ScopedDisplayUnit::ScopedDisplayUnit(std::shared_ptr<automation::pads::Document> document, int unit)
    : document_(std::move(document)) {
  if (!document_) return;
  command::skipFailedStep([&] { saved_ = document_->unit(); });
  command::skipFailedStep([&] { document_->setUnit(unit); });
}

ScopedDisplayUnit::~ScopedDisplayUnit() {
  if (!document_ || !saved_) return;
  try {
    document_->setUnit(*saved_);
  } catch (...) {
    // Nothing more can be done on the way out; the program shows the unit it is left in.
  }
}

}  // namespace partwright::padstools
