#pragma once

#include "ui/dialogs_aborted.h"
#include "ui/prompts.h"

#include <QString>

#include <deque>
#include <optional>
#include <vector>

namespace partwright::ui {

// Thrown when a dialog opens that no queued answer fits; the session then ends.
class UnansweredDialog final : public DialogsAborted {
 public:
  using DialogsAborted::DialogsAborted;
};

// One dialog as it was shown, with the answer it got.
struct DialogRecord {
  enum class Kind { Message, Input, File };
  Kind kind = Kind::Message;
  QString title;
  QString text;  // the message text, or the input box's prompt
  Buttons buttons = Buttons::OK;
  Icon icon = Icon::None;
  int defaultButton = 1;
  QString defaultText;  // input boxes
  QString filter;       // file dialogs
  bool save = false;    // a save-file dialog
  // A message box's answer, the input text or the file as the script gave it; none for a
  // cancelled input box or file dialog.
  std::optional<Answer> messageAnswer;
  std::optional<QString> answer;
};

// Answers every dialog from queues, one per kind, and records what was asked. A dialog with no
// fitting answer queued is recorded as the failure and throws UnansweredDialog; after that every
// dialog throws again, so a command that swallows the first one still cannot go on.
class ScriptedPrompts final : public Prompts {
 public:
  void queueAnswer(Answer answer) { messageAnswers_.push_back(answer); }
  void queueInput(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
  // AS_GIVEN is what the record shows; PATH is what the program receives.
  void queueFile(std::optional<QString> asGiven, QString path = {}) {
    files_.push_back({std::move(asGiven), std::move(path)});
  }

  const std::vector<DialogRecord>& dialogs() const { return dialogs_; }
  const std::optional<QString>& failure() const { return failure_; }
  bool hasQueuedAnswers() const {
    return !messageAnswers_.empty() || !inputs_.empty() || !files_.empty();
  }

  Answer message(const MessageBoxRequest& request) override;
  std::optional<QString> input(const InputBoxRequest& request) override;
  std::optional<QString> chooseFile(const FileDialogRequest& request) override;

 protected:
  // Takes the next file answer, as the open dialog does.
  std::optional<QString> saveFileDialog(const SaveFileRequest& request) override;

 private:
  struct FileAnswer {
    std::optional<QString> asGiven;
    QString path;
  };

  std::optional<QString> answerFileDialog(const QString& title, const QString& filter, bool save);
  [[noreturn]] void fail(const QString& description);
  void checkNotFailed() const;

  std::deque<Answer> messageAnswers_;
  std::deque<std::optional<QString>> inputs_;
  std::deque<FileAnswer> files_;
  std::vector<DialogRecord> dialogs_;
  std::optional<QString> failure_;
};

// Names used in records and scripts: "OK", "YesNo"...; "", "information"...; "ok", "yes"...
QString buttonsName(Buttons buttons);
QString iconName(Icon icon);
QString answerName(Answer answer);
std::optional<Answer> answerFromName(const QString& name);

}  // namespace partwright::ui
