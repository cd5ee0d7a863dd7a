#pragma once

#include <QString>

#include <stdexcept>

namespace partwright::app {

// A window was asked for by a name that no window is registered under.
class UnknownWindow : public std::logic_error {
 public:
  explicit UnknownWindow(const QString& name)
      : std::logic_error("no window is registered as " + name.toStdString()) {}
};

}  // namespace partwright::app
