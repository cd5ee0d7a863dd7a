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

struct SaveFileRequest {
  QString filter;  // as for FileDialogRequest
  QString title;
  // The suffix every saved name ends with (without the dot, compared without case): added to a
  // chosen name that ends otherwise, before the overwrite question. Empty: names stay as chosen.
  QString suffix = {};
  // Where the dialog starts: a file's path (its folder, with the name filled in); empty: anywhere.
  QString startPath = {};
};

// The question before a save replaces FILE_NAME (a name without its folder).
QString overwriteQuestion(const QString& fileName);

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

  // The save-file dialog: the path to save to, with the suffix; no value when the user
  // cancelled. An existing file is only chosen once the user agreed to replace it; No to that
  // question shows the dialog again.
  std::optional<QString> chooseSaveFile(const SaveFileRequest& request);

  // Shorthand for the common OK-only box titled "Partwright".
  void inform(const QString& text) { message({.text = text}); }

 protected:
  // The save-file dialog itself, without the overwrite question; no value on cancel.
  virtual std::optional<QString> saveFileDialog(const SaveFileRequest& request) = 0;
};

}  // namespace partwright::ui
