#pragma once

#include <QString>

#include <utility>

namespace partwright::ui {

// Thrown by a Prompts implementation that cannot show a dialog at all, so the command must not
// go on. It is deliberately not a std::exception, so that a command's handler for its own
// failures never mistakes it for one; the command wrapper lets it end the command quietly, and
// whoever drives the prompts reports it.
class DialogsAborted {
 public:
  explicit DialogsAborted(QString description) : description_(std::move(description)) {}
  const QString& description() const { return description_; }

 private:
  QString description_;
};

}  // namespace partwright::ui
