#pragma once

#include <QString>

#include <optional>

namespace partwright::ui {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
  QString text;
  QString title = QStringLiteral("Partwright");
  Buttons buttons = Buttons::OK;
  Icon icon = Icon::None;
  int defaultButton = 1;  // 1-based position of the default button
};

struct InputBoxRequest {
  QString prompt;
  QString title = QStringLiteral("Partwright");
  QString defaultText = {};
};

struct FileDialogRequest {
  QString filter;  // the program's "desc|pattern[|desc|pattern...]" form
  QString title;
};

// Every dialog the program shows goes through here: one implementation shows Qt dialogs, one
// answers from a script and records what was asked.
class Prompts {
 public:
  virtual ~Prompts() = default;

  virtual Answer message(const MessageBoxRequest& request) = 0;
  // No value when the user cancelled.
  virtual std::optional<QString> input(const InputBoxRequest& request) = 0;
  // The chosen file's path; no value when the user cancelled.
  virtual std::optional<QString> chooseFile(const FileDialogRequest& request) = 0;

  // Shorthand for the common OK-only box titled "Partwright".
  void inform(const QString& text) { message({.text = text}); }
};

}  // namespace partwright::ui
