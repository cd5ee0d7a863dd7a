#pragma once

#include <stdexcept>

namespace partwright::ui {

// "The program ends": thrown by a command, caught by the event-handler wrapper, which then asks
// the application to quit.
class ProgramExit : public std::exception {
 public:
  const char* what() const noexcept override { return "the program ends"; }
};

}  // namespace partwright::ui
