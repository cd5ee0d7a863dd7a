#pragma once

#include "common/settings.h"
#include "ui/prompts.h"
#include "ui/tool_state.h"

#include <QString>

namespace partwright::automation {
class Desktop;
}

namespace partwright::ui {

// What a window hands to a command it runs: the registry of outside programs, the dialogs, the
// live settings, the main window's variables and the text of its source list at the moment the
// command started. Nothing is global, so tests build their own.
struct CommandContext {
  automation::Desktop& desktop;
  Prompts& prompts;
  const Settings& settings;
  ToolState& tool;
  QString source;  // the text of Tool.Combo1
};

}  // namespace partwright::ui
