#pragma once

#include "ui/prompts.h"

#include <QString>

class QWidget;

namespace partwright::ui {

// Turns the program's filter form "desc|pattern[|desc|pattern...]" into Qt's "desc (pattern);;..."
// form. Patterns separated by ';' become blank-separated, as Qt lists them.
QString qtFileFilter(const QString& filter);

// The dialogs as a person sees them: Qt message boxes, input boxes and file dialogs.
class QtPrompts final : public Prompts {
 public:
  // PARENT (may be null) only places the dialogs over a window.
  explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}

  Answer message(const MessageBoxRequest& request) override;
  std::optional<QString> input(const InputBoxRequest& request) override;
  std::optional<QString> chooseFile(const FileDialogRequest& request) override;

 protected:
  std::optional<QString> saveFileDialog(const SaveFileRequest& request) override;

 private:
  QWidget* parent_;
};

}  // namespace partwright::ui
