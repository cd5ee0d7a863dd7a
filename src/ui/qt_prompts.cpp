/*
 * Answers the program's prompts with modal Qt dialogs and turns each result back into the
 * program's own types. Message boxes are built from a table that pairs Qt buttons with answers,
 * and the clicked button is looked up in that same table. File dialogs share one filter
 * conversion, and a cancelled input box or file dialog becomes an empty optional. The save dialog
 * is driven by Prompts::chooseSaveFile, which may open it repeatedly.
 */
#include "ui/qt_prompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <vector>

namespace partwright::ui {

namespace {

struct ButtonSpec {
  QMessageBox::StandardButton button;
  Answer answer;
};

// The order matters: MessageBoxRequest::defaultButton counts positions in this list, whatever
// order the platform draws the buttons in. The pairs must also agree with answersOf in the
// scripted prompts, or a script could give answers that the real box never returns.
std::vector<ButtonSpec> buttonsOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::OK:
      return {{QMessageBox::Ok, Answer::Ok}};
    case Buttons::OKCancel:
      return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::YesNo:
      return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    case Buttons::YesNoCancel:
      return {{QMessageBox::Yes, Answer::Yes},
              {QMessageBox::No, Answer::No},
              {QMessageBox::Cancel, Answer::Cancel}};
  }
  return {{QMessageBox::Ok, Answer::Ok}};
}

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::None:
      return QMessageBox::NoIcon;
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Exclamation:
      return QMessageBox::Warning;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Critical:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

// What closing the box without a button means: Cancel where there is one, else the only safe
// answer of the box (OK, or No for a Yes/No question).
Answer escapeAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::OK:
      return Answer::Ok;
    case Buttons::OKCancel:
    case Buttons::YesNoCancel:
      return Answer::Cancel;
    case Buttons::YesNo:
      return Answer::No;
  }
  return Answer::Cancel;
}

}  // namespace

QString qtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList entries;
  // Takes the parts in pairs, so a description left without a pattern at the end is dropped:
  // "Excel|*.xls;*.xlsx|Rest" gives just "Excel (*.xls *.xlsx)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1].trimmed();
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    QString description = parts[i];
    // Qt reads the patterns from the last "(...)" of an entry; a description that already ends
    // with its own patterns, like "文件类型(*.sch)", is kept as it is.
    if (!description.endsWith(QStringLiteral("(%1)").arg(patterns))) {
      description += QStringLiteral(" (%1)").arg(patterns);
    }
    entries << description;
  }
  // A filter without any '|' forms no pair and is handed to Qt unchanged; an empty filter stays
  // empty.
  if (entries.isEmpty() && !filter.isEmpty()) entries << filter;
  return entries.join(QStringLiteral(";;"));
}

Answer QtPrompts::message(const MessageBoxRequest& request) {
  QMessageBox box(qtIcon(request.icon), request.title, request.text, QMessageBox::NoButton,
                  parent_);
  const std::vector<ButtonSpec> specs = buttonsOf(request.buttons);
  std::vector<QAbstractButton*> added;
  for (const ButtonSpec& spec : specs) added.push_back(box.addButton(spec.button));
  // From 1-based to 0-based: 2 on a Yes/No box gives index 1, the No button. A position of 0 wraps
  // to a huge unsigned value, so the bounds check below skips it like one past the end, and Qt
  // picks the default.
  const size_t defaultIndex = static_cast<size_t>(request.defaultButton - 1);
  if (defaultIndex < added.size()) {
    box.setDefaultButton(qobject_cast<QPushButton*>(added[defaultIndex]));
  }
  box.exec();
  // The buttons in added stand at the same indexes as their specs, so the position of the clicked
  // one finds its answer.
  for (size_t i = 0; i < added.size(); ++i) {
    if (box.clickedButton() == added[i]) return specs[i].answer;
  }
  return escapeAnswer(request.buttons);
}

std::optional<QString> QtPrompts::input(const InputBoxRequest& request) {
  bool accepted = false;
  const QString text = QInputDialog::getText(parent_, request.title, request.prompt,
                                             QLineEdit::Normal, request.defaultText, &accepted);
  // The flag, not the text, tells a cancel: OK on an empty field returns an empty string, which is
  // still a value.
  if (!accepted) return std::nullopt;
  return text;
}

std::optional<QString> QtPrompts::chooseFile(const FileDialogRequest& request) {
  const QString path =
      QFileDialog::getOpenFileName(parent_, request.title, QString(), qtFileFilter(request.filter));
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QString> QtPrompts::saveFileDialog(const SaveFileRequest& request) {
  QFileDialog dialog(parent_, request.title, QString(), qtFileFilter(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt adds this suffix only to a name that has none; chooseSaveFile afterwards extends a name
  // with a different one, so "a.txt" with suffix "sch" becomes "a.txt.sch".
  dialog.setDefaultSuffix(request.suffix);
  if (!request.startPath.isEmpty()) dialog.selectFile(request.startPath);
  // The overwrite question is the program's own (Prompts::chooseSaveFile), asked once the
  // default suffix is on the name, as the scripted prompts ask it.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().constFirst();
  if (path.isEmpty()) return std::nullopt;
  return path;
}

}  // namespace partwright::ui
