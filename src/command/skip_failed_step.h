#pragma once

#include "automation/automation_error.h"

namespace partwright::command {

// A command that goes on past an outside-program call that fails says so at that step: the step
// is left undone and the next one runs. Only automation failures are passed over; anything else
// still stops the command.
template <typename Step>
void skipFailedStep(Step&& step) {
  try {
    step();
  } catch (const automation::AutomationError&) {
  }
}

}  // namespace partwright::command
