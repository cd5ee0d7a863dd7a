#pragma once

#include "common/settings.h"
#include "ui/prompts.h"

namespace partwright::automation {
class Desktop;
}

namespace partwright::command {

// The services a window hands to a command it runs: the registry of outside programs, the
// dialogs and the live settings. A window's own variables are not part of it: each window keeps
// them and passes them to its commands itself, so that no command reaches another window's state.
// Nothing is global, so tests build their own.
struct CommandContext {
  automation::Desktop& desktop;
  ui::Prompts& prompts;
  const Settings& settings;
};

}  // namespace partwright::command
