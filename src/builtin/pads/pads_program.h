#pragma once

#include "automation/pads_program.h"

#include <QJsonObject>
#include <QString>

#include <memory>

namespace partwright::automation::pads {
class Application;
}

namespace partwright::builtin::pads {

// A new instance of the built-in PADS Logic, PADS Layout or PADS Router: not visible, no design
// open.
std::shared_ptr<automation::pads::Application> startPadsProgram(automation::PadsProgram kind);

// Opens a design file into the program; throws AutomationError naming file and field when rejected.
void openDesignFile(automation::pads::Application& app, const QString& path);

// One entry of the "designs" object of the dump: {"file", "components", "calls"}.
QJsonObject dumpDesign(automation::pads::Application& app);

}  // namespace partwright::builtin::pads
