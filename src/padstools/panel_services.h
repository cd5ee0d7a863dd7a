#pragma once

#include "command/command_context.h"

#include <functional>

namespace partwright::padstools {

// What a tool window receives from the program that opens it.
struct PanelServices {
  using Command = std::function<void(command::CommandContext&)>;
  // Runs one command of the window through the program's command wrapper.
  std::function<void(const Command&)> run;
  // Shows the window that opened this one again, once it closes.
  std::function<void()> showOpener;
  // True while the program ends: a window that only hides on close then closes for good.
  std::function<bool()> ending;
};

}  // namespace partwright::padstools
