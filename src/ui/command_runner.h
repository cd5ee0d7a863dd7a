#pragma once

#include "ui/prompts.h"

#include <functional>

namespace partwright::ui {

// Runs every event handler's command, so that no exception crosses Qt's event loop. ProgramExit
// ends the program through the callback given; any other escaped failure is shown in a message
// box and the program goes on.
class CommandRunner {
 public:
  CommandRunner(Prompts& prompts, std::function<void()> endProgram)
      : prompts_(prompts), endProgram_(std::move(endProgram)) {}

  void run(const std::function<void()>& command) noexcept;

 private:
  void report(const QString& text) noexcept;

  Prompts& prompts_;
  std::function<void()> endProgram_;
};

}  // namespace partwright::ui
