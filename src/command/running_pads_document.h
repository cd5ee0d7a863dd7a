#pragma once

#include "automation/pads_program.h"

#include <QString>

#include <memory>

namespace partwright::automation {
class Desktop;
}
namespace partwright::automation::pads {
class Application;
class Document;
}  // namespace partwright::automation::pads

namespace partwright::command {

// The open design of the running PADS program CLASS_NAME, for the commands that work only with a
// running instance and never start one. Null when none runs, it has no design open, or reaching
// it fails in any other way: each caller then ends in its own way.
std::shared_ptr<automation::pads::Document> runningPadsDocument(automation::Desktop& desktop,
                                                                const QString& className);

// The running instance of PROGRAM itself, never started; null when none runs or reaching it fails.
std::shared_ptr<automation::pads::Application> runningPadsProgram(automation::Desktop& desktop,
                                                                  automation::PadsProgram program);

}  // namespace partwright::command
