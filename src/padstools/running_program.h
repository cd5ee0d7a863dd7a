#pragma once

#include "automation/pads_program.h"

#include <memory>

namespace partwright::automation {
class Desktop;
namespace pads {
class Application;
}
}  // namespace partwright::automation

namespace partwright::padstools {

// The running instance of a PADS program, as the tool windows reach it: never started, and null
// when none runs (the caller stops then).
std::shared_ptr<automation::pads::Application> runningProgram(automation::Desktop& desktop,
                                                              automation::PadsProgram program);

}  // namespace partwright::padstools
