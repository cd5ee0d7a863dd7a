#pragma once

#include "automation/automation_error.h"

namespace partwright::readers {

// The readers go on past a spreadsheet call that fails: the step is left undone and the next one
// runs. Only automation failures are passed over; anything else still stops the command.
template <typename Step>
void skipFailedStep(Step&& step) {
  try {
    step();
  } catch (const automation::AutomationError&) {
  }
}

}  // namespace partwright::readers
