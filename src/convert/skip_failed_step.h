#pragma once

#include "automation/automation_error.h"

namespace partwright::convert {

// The guarded steps of the Format BOM commands go on past a spreadsheet call that fails: the
// step is left undone and the next one runs. Only automation failures are passed over.
template <typename Step>
void skipFailedStep(Step&& step) {
  try {
    step();
  } catch (const automation::AutomationError&) {
  }
}

}  // namespace partwright::convert
