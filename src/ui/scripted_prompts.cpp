/*
 * Plays the user's part from queued answers, so that commands run without showing a dialog. Each
 * request first checks for an earlier failure, then takes the front entry of its queue, appends a
 * record and returns the answer. Open and save dialogs draw on one file queue, so a script must
 * queue their answers in the order the dialogs appear. The first failure is kept and thrown again
 * by every later request. The name functions at the end supply the wording for failure messages
 * and turn names back into answers.
 */
#include "ui/scripted_prompts.h"

#include <algorithm>
#include <vector>

namespace partwright::ui {

namespace {

std::vector<Answer> answersOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::OK:
      return {Answer::Ok};
    case Buttons::OKCancel:
      return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo:
      return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel:
      return {Answer::Yes, Answer::No, Answer::Cancel};
  }
  // Reached only by a value outside the enum; with no possible answer, message() then fails
  // whatever is queued.
  return {};
}

// One arg call fills all three places in a single pass, so a "%1" inside a title or text stays
// literal; chained calls would replace it.
QString describe(const QString& kind, const QString& title, const QString& text) {
  return QStringLiteral("%1 titled \"%2\": \"%3\"").arg(kind, title, text);
}

}  // namespace

// Never returns, which lets callers read the front of a queue right after their empty check. The
// dialog that failed gets no DialogRecord; its description is found in failure_ alone.
void ScriptedPrompts::fail(const QString& description) {
  if (!failure_) failure_ = description;
  throw UnansweredDialog(*failure_);
}

void ScriptedPrompts::checkNotFailed() const {
  if (failure_) throw UnansweredDialog(*failure_);
}

Answer ScriptedPrompts::message(const MessageBoxRequest& request) {
  checkNotFailed();
  const QString what =
      describe(QStringLiteral("message box (%1)").arg(buttonsName(request.buttons)), request.title,
               request.text);
  if (messageAnswers_.empty()) fail(QStringLiteral("no answer queued for the %1").arg(what));
  const Answer answer = messageAnswers_.front();
  const std::vector<Answer> possible = answersOf(request.buttons);
  // Checked before the pop, so an answer that does not fit stays at the front of the queue and
  // hasQueuedAnswers() remains true. For example, a queued Ok meeting a Yes/No box fails here, and
  // so does Cancel.
  if (std::find(possible.begin(), possible.end(), answer) == possible.end()) {
    fail(QStringLiteral("the queued answer \"%1\" does not fit the %2")
             .arg(answerName(answer), what));
  }
  messageAnswers_.pop_front();
  DialogRecord record;
  record.kind = DialogRecord::Kind::Message;
  record.title = request.title;
  record.text = request.text;
  record.buttons = request.buttons;
  record.icon = request.icon;
  record.defaultButton = request.defaultButton;
  record.messageAnswer = answer;
  dialogs_.push_back(record);
  return answer;
}

std::optional<QString> ScriptedPrompts::input(const InputBoxRequest& request) {
  checkNotFailed();
  if (inputs_.empty()) {
    fail(QStringLiteral("no answer queued for the %1")
             .arg(describe(QStringLiteral("input box"), request.title, request.prompt)));
  }
  // An entry without a value is a scripted cancel; it is recorded and returned like any other
  // answer, and differs from an empty queue, which is a failure.
  std::optional<QString> answer = inputs_.front();
  inputs_.pop_front();
  DialogRecord record;
  record.kind = DialogRecord::Kind::Input;
  record.title = request.title;
  record.text = request.prompt;
  record.defaultText = request.defaultText;
  record.answer = answer;
  dialogs_.push_back(record);
  return answer;
}

std::optional<QString> ScriptedPrompts::chooseFile(const FileDialogRequest& request) {
  return answerFileDialog(request.title, request.filter, false);
}

std::optional<QString> ScriptedPrompts::saveFileDialog(const SaveFileRequest& request) {
  // The overwrite question that may follow in chooseSaveFile takes its answer from the message
  // queue. If the file exists, a script answering No needs a second file entry, because the dialog
  // is then asked again.
  return answerFileDialog(request.title, request.filter, true);
}

std::optional<QString> ScriptedPrompts::answerFileDialog(const QString& title,
                                                         const QString& filter, bool save) {
  checkNotFailed();
  if (files_.empty()) {
    const QString kind = save ? QStringLiteral("save-file dialog") : QStringLiteral("file dialog");
    fail(QStringLiteral("no answer queued for the %1").arg(describe(kind, title, filter)));
  }
  FileAnswer answer = files_.front();
  files_.pop_front();
  DialogRecord record;
  record.kind = DialogRecord::Kind::File;
  record.title = title;
  record.filter = filter;
  record.save = save;
  // The record keeps the script's own spelling even when the program receives a different path
  // below.
  record.answer = answer.asGiven;
  dialogs_.push_back(record);
  // A missing asGiven means cancel, even if a path was queued with it. Otherwise the path wins
  // when it is set: asGiven "out.sch" with path "/tmp/out.sch" records the first and returns the
  // second, while an empty path returns "out.sch".
  if (!answer.asGiven) return std::nullopt;
  return answer.path.isEmpty() ? *answer.asGiven : answer.path;
}

QString buttonsName(Buttons buttons) {
  switch (buttons) {
    case Buttons::OK:
      return QStringLiteral("OK");
    case Buttons::OKCancel:
      return QStringLiteral("OKCancel");
    case Buttons::YesNo:
      return QStringLiteral("YesNo");
    case Buttons::YesNoCancel:
      return QStringLiteral("YesNoCancel");
  }
  return {};
}

QString iconName(Icon icon) {
  switch (icon) {
    case Icon::None:
      return QString();
    case Icon::Information:
      return QStringLiteral("information");
    case Icon::Exclamation:
      return QStringLiteral("exclamation");
    case Icon::Question:
      return QStringLiteral("question");
    case Icon::Critical:
      return QStringLiteral("critical");
  }
  return {};
}

QString answerName(Answer answer) {
  switch (answer) {
    case Answer::Ok:
      return QStringLiteral("ok");
    case Answer::Cancel:
      return QStringLiteral("cancel");
    case Answer::Yes:
      return QStringLiteral("yes");
    case Answer::No:
      return QStringLiteral("no");
  }
  return {};
}

std::optional<Answer> answerFromName(const QString& name) {
  // Searching through answerName keeps the spellings in one place. The match is exact, so "yes" is
  // found but "Yes" gives no value; a new Answer must be added to this list to be recognised.
  for (Answer answer : {Answer::Ok, Answer::Cancel, Answer::Yes, Answer::No}) {
    if (answerName(answer) == name) return answer;
  }
  return std::nullopt;
}

}  // namespace partwright::ui
