/*
 * Turns the state of a run into JSON: recorded dialogs, the controls of a window, the tool's
 * variables and the files of a folder. The four public functions are independent of each other and
 * only read what they are given. JSON null marks a value that is absent, such as a cancelled
 * dialog or an unreadable file, and is kept apart from an empty text. Some keys are written only
 * when they differ from the usual case.
 */
#include "dump.h"

#include "common/file_error.h"
#include "common/read_text_file.h"
#include "handover/tool_state.h"
#include "ui/scripted_prompts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

namespace partwright::script {

namespace {

// Keeps a cancelled dialog (null) distinct from one answered with an empty text ("").
QJsonValue optionalText(const std::optional<QString>& text) {
  return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QJsonArray itemsOf(const QComboBox& combo) {
  QJsonArray items;
  for (int i = 0; i < combo.count(); ++i) items.append(combo.itemText(i));
  return items;
}

// Rows of a list or table view, each a list of its column texts.
QJsonArray rowsOf(const QAbstractItemModel& model) {
  QJsonArray rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    QJsonArray columns;
    for (int column = 0; column < model.columnCount(); ++column) {
      columns.append(model.index(row, column).data(Qt::DisplayRole).toString());
    }
    rows.append(columns);
  }
  return rows;
}

// Names starting with "qt_" are the ones Qt gives to the inner parts of its own widgets; they and
// nameless widgets are left out, since the name serves as the key in the dump.
bool isNamedControl(const QWidget& widget) {
  const QString name = widget.objectName();
  return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// The order of the casts matters because a cast also succeeds for derived classes. Check boxes and
// radio buttons must come before QAbstractButton, or their checked state would be lost, and
// QListWidget before QAbstractItemView, or it would be dumped as rows. A named widget of another
// kind still gets the two common keys at the end.
QJsonObject dumpControl(QWidget& control, QWidget& window) {
  QJsonObject out;
  if (auto* combo = qobject_cast<QComboBox*>(&control)) {
    out[QStringLiteral("text")] = combo->currentText();
    out[QStringLiteral("items")] = itemsOf(*combo);
  } else if (auto* check = qobject_cast<QCheckBox*>(&control)) {
    out[QStringLiteral("text")] = check->text();
    out[QStringLiteral("checked")] = check->isChecked();
  } else if (auto* radio = qobject_cast<QRadioButton*>(&control)) {
    out[QStringLiteral("text")] = radio->text();
    out[QStringLiteral("checked")] = radio->isChecked();
  } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    out[QStringLiteral("text")] = button->text();
  } else if (auto* label = qobject_cast<QLabel*>(&control)) {
    out[QStringLiteral("text")] = label->text();
  } else if (auto* frame = qobject_cast<QGroupBox*>(&control)) {
    out[QStringLiteral("text")] = frame->title();
  } else if (auto* line = qobject_cast<QLineEdit*>(&control)) {
    // The colour that follows drops the leading # and uses capitals, so "#ff0000" is written as
    // "FF0000".
    out[QStringLiteral("text")] = line->text();
    // A box whose colour carries a result (the browser's search box) shows it.
    out[QStringLiteral("background")] =
        line->palette().color(QPalette::Base).name().mid(1).toUpper();
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) {
    out[QStringLiteral("text")] = plain->toPlainText();
  } else if (auto* rich = qobject_cast<QTextEdit*>(&control)) {
    out[QStringLiteral("text")] = rich->toPlainText();
  } else if (auto* list = qobject_cast<QListWidget*>(&control)) {
    QJsonArray items;
    for (int i = 0; i < list->count(); ++i) items.append(list->item(i)->text());
    out[QStringLiteral("items")] = items;
  } else if (auto* view = qobject_cast<QAbstractItemView*>(&control)) {
    // A view without a model gets no "rows" key, while an empty model gives an empty list.
    if (view->model()) out[QStringLiteral("rows")] = rowsOf(*view->model());
  } else if (auto* tabs = qobject_cast<QTabWidget*>(&control)) {
    out[QStringLiteral("tab")] = tabs->currentIndex();
  }
  out[QStringLiteral("enabled")] = control.isEnabled();
  // Asks whether the control would show if the window did, so the answer stays useful while the
  // window itself is hidden; isVisible() would then be false for every control.
  out[QStringLiteral("visible")] = control.isVisibleTo(&window);
  return out;
}

}  // namespace

QJsonObject dumpDialog(const ui::DialogRecord& record) {
  QJsonObject out;
  out[QStringLiteral("title")] = record.title;
  switch (record.kind) {
    case ui::DialogRecord::Kind::Message:
      out[QStringLiteral("kind")] = QStringLiteral("message");
      out[QStringLiteral("text")] = record.text;
      out[QStringLiteral("buttons")] = ui::buttonsName(record.buttons);
      out[QStringLiteral("icon")] = ui::iconName(record.icon);
      // Buttons count from 1 and the first is the usual default, so only another choice is
      // written.
      if (record.defaultButton != 1) out[QStringLiteral("defaultButton")] = record.defaultButton;
      // A message without an answer gives an empty text here, not null as for the other two kinds.
      out[QStringLiteral("answer")] =
          record.messageAnswer ? ui::answerName(*record.messageAnswer) : QString();
      break;
    case ui::DialogRecord::Kind::Input:
      out[QStringLiteral("kind")] = QStringLiteral("input");
      out[QStringLiteral("prompt")] = record.text;
      out[QStringLiteral("default")] = record.defaultText;
      out[QStringLiteral("answer")] = optionalText(record.answer);
      break;
    case ui::DialogRecord::Kind::File:
      out[QStringLiteral("kind")] = QStringLiteral("file");
      out[QStringLiteral("filter")] = record.filter;
      if (record.save) out[QStringLiteral("save")] = true;
      out[QStringLiteral("answer")] = optionalText(record.answer);
      break;
  }
  return out;
}

QJsonObject dumpWindow(QWidget& window) {
  QJsonObject controls;
  // The search goes through all levels of nesting, so controls inside frames and tabs land in one
  // flat object. Names must be unique within the window, because a later control with the same
  // name replaces the earlier one.
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (isNamedControl(*control)) controls[control->objectName()] = dumpControl(*control, window);
  }
  QJsonObject out;
  out[QStringLiteral("visible")] = window.isVisible();
  out[QStringLiteral("controls")] = controls;
  return out;
}

QJsonObject dumpToolVariables(const handover::ToolState& tool) {
  // Three states are possible: true, false, and null while no choice has been made.
  const QJsonValue mirror =
      tool.mirrorBottomX ? QJsonValue(*tool.mirrorBottomX) : QJsonValue(QJsonValue::Null);
  return {{QStringLiteral("ConversionSkipFlag"),
           tool.conversionSkipped() ? QStringLiteral("ON") : QString()},
          {QStringLiteral("PrefixDigitCount"), tool.prefixDigitCount},
          {QStringLiteral("PartCount"), tool.partCount},
          {QStringLiteral("LastRow"), tool.lastRow},
          {QStringLiteral("MirrorBottomX"), mirror},
          {QStringLiteral("RefColumnsPerLine"), tool.refColumnsPerLine},
          {QStringLiteral("SplitModeAnswer"), tool.splitModeAnswer},
          {QStringLiteral("KeepPartTypeAnswer"), tool.keepPartTypeAnswer}};
}

// Walks the folder with its subfolders and hidden files. Keys are paths relative to the folder, so
// the dump does not depend on where it lies, and QJsonObject sorts them, so the order of the walk
// does not matter. Empty folders leave no entry.
QJsonObject dumpFiles(const QString& folder) {
  QJsonObject files;
  const QDir root(folder);
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    try {
      const TextFile file = readTextFile(path);
      // A file that is no text (a saved workbook) shows its size, not its bytes as characters.
      if (file.hadInvalidBytes || file.text.contains(QChar(u'\0'))) {
        // JSON numbers are doubles here, which hold file sizes exactly up to 2 to the power of 53
        // bytes.
        files[root.relativeFilePath(path)] =
            QJsonObject{{QStringLiteral("bytes"), static_cast<double>(QFileInfo(path).size())}};
      } else {
        files[root.relativeFilePath(path)] = file.text;
      }
    } catch (const FileError&) {
      // An unreadable file is listed as null, and the walk goes on with the rest.
      files[root.relativeFilePath(path)] = QJsonValue(QJsonValue::Null);
    }
  }
  return files;
}

}  // namespace partwright::script
