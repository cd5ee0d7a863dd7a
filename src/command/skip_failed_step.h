#pragma once

#include "automation/automation_error.h"

namespace partwright::command {

// A command that goes on past an outside-program call that fails says so at that step: the step
// is left undone and the next one runs. Only automation failures are passed over; anything else
// still stops the command. False when the step failed.
template <typename Step>
bool skipFailedStep(Step&& step) {
  try {
    step();
    return true;
  } catch (const automation::AutomationError&) {
    return false;
  }
}

}  // namespace partwright::command
