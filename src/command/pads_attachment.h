#pragma once

#include "automation/pads_program.h"
#include "command/command_context.h"

#include <QString>

#include <memory>

namespace partwright::automation::pads {
class Application;
}

namespace partwright::command {

struct PadsAttachment {
  // Null when PADS could be neither reached nor started.
  std::shared_ptr<automation::pads::Application> app;
  // No instance ran, so one was started and the user was asked for a design.
  bool started = false;
  // The user was asked for a design: none ran, or the running one had no design open.
  bool askedForDesign = false;
  // The user cancelled that file dialog; the reader gives up (Format BOM goes on).
  bool cancelled = false;
  // When asked: the design chosen in that dialog (the empty text when cancelled), which the
  // caller keeps in its own window's variables.
  QString designPath;
};

// A Create reader's attachment to PADS Logic or PADS Layout (PROGRAM is one of the two): the
// running instance with its open design, or else a newly started one (or the running one that has
// no design open) with the design the user chooses in the file dialog (its path is handed back in
// designPath). A chosen design makes the program visible and is opened in it. Failing calls on
// the program are skipped: the reader then finds no components and says so itself.
PadsAttachment attachPadsForCreate(CommandContext& ctx, automation::PadsProgram program);

}  // namespace partwright::command
