/*
 * Plays the steps of a session against the program's real windows and describes the resulting
 * state as JSON. Setup steps prepare folder, settings, clock, desktop programs and queued replies
 * to prompts; action steps start the program if needed, look up a window or control by name and
 * drive it as a person would. run() takes one step at a time, lets Qt deliver the events, and
 * stops early at a prompt failure or at the program's end. Errors in a step go through fail(),
 * which throws with the script's name and the current line.
 */
#include "session.h"

#include "dump.h"

#include "app/settings_file.h"
#include "automation/automation_error.h"
#include "builtin/builtin_programs.h"
#include "common/clock.h"
#include "common/file_error.h"
#include "common/read_text_file.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace partwright::script {

namespace {

// The position in this list is the index into app::SettingsValues: the setting step stores by it
// and dump() reads by it. LayoutAttribute, for example, is value 1, so moving a name would attach
// it to another setting's value.
const QStringList kSettingNames = {
    QStringLiteral("LogicAttribute"),  QStringLiteral("LayoutAttribute"),
    QStringLiteral("RefDesSeparator"), QStringLiteral("ConvertPartAttribute"),
    QStringLiteral("KeepPartClass"),   QStringLiteral("SpreadsheetProgram")};

// Names listed here go to setupStep() and do not start the program; others go to actionStep(). A
// step added to setupStep() must be listed here as well, or it ends as an unknown step.
const QStringList kSetupSteps = {
    QStringLiteral("home"),        QStringLiteral("setting"),      QStringLiteral("settings-file"),
    QStringLiteral("clock"),       QStringLiteral("start"),        QStringLiteral("answer"),
    QStringLiteral("input"),       QStringLiteral("input-cancel"), QStringLiteral("file"),
    QStringLiteral("file-cancel"), QStringLiteral("copy")};

// Translates the key codes of a session into Qt's keys. Digits and capital letters have the same
// values in Qt::Key, so 65 becomes Qt::Key_A by a plain cast. Codes outside the table, such as 97
// for a small a, give Key_unknown, which the key step refuses.
Qt::Key qtKeyFor(int code) {
  switch (code) {
    case 8:
      return Qt::Key_Backspace;
    case 9:
      return Qt::Key_Tab;
    case 13:
      return Qt::Key_Return;
    case 27:
      return Qt::Key_Escape;
    case 32:
      return Qt::Key_Space;
    case 37:
      return Qt::Key_Left;
    case 38:
      return Qt::Key_Up;
    case 39:
      return Qt::Key_Right;
    case 40:
      return Qt::Key_Down;
    case 46:
      return Qt::Key_Delete;
    default:
      break;
  }
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) return Qt::Key(code);
  return Qt::Key_unknown;
}

// The text that goes with a key event, which is what a text box inserts: 65 gives "A". Arrows and
// Delete give an empty text, because they act through the key alone.
QString keyText(int code) {
  if (code == 13) return QStringLiteral("\r");
  if (code == 8 || code == 9 || code == 27 || code == 32) return QString(QChar(code));
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) return QString(QChar(code));
  return {};
}

// Delivers what a step has left in the event queue, so that the next step and the dump see its
// effect.
void processEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

}  // namespace

// A session begins with an empty home folder and no settings file, both inside a temporary folder,
// and publishes their paths in the environment. A home step can replace the folder later; the
// settings path stays the same for the whole session.
Session::Session(const QString& scriptPath)
    : scriptName_(scriptPath),
      scriptDir_(QFileInfo(scriptPath).absoluteDir()),
      desktop_(builtin::builtinFactories(prompts_)) {
  if (!work_.isValid()) throw ScriptError(QStringLiteral("cannot create a temporary folder"));
  home_ = work_.filePath(QStringLiteral("home"));
  QDir().mkpath(home_);
  settingsPath_ = work_.filePath(QStringLiteral("Partwright.txt"));
  qputenv("PARTWRIGHT_HOME", home_.toUtf8());
  qputenv("PARTWRIGHT_SETTINGS", settingsPath_.toUtf8());
}

// The program was given desktop_ and prompts_, so it is destroyed first, while both still exist.
// The clock is shared by the process and does not end with the session, so a moment fixed by a
// clock step is released here.
Session::~Session() {
  program_.reset();
  Clock::release();
}

void Session::fail(const QString& message) const {
  const int line = current_ ? current_->line : 0;
  throw ScriptError(QStringLiteral("%1:%2: %3").arg(scriptName_).arg(line).arg(message));
}

// A relative path counts from the folder of the script, not from the working directory; an
// absolute one is kept. With the script in /s/t, ../a.txt becomes /s/a.txt.
QString Session::resolve(const QString& path) const {
  // "~/NAME" is a file in the program's own folder, where a session puts copies it may change.
  if (path.startsWith(QLatin1String("~/")))
    return QDir::cleanPath(QDir(home_).filePath(path.mid(2)));
  return QDir::cleanPath(scriptDir_.absoluteFilePath(path));
}

// A file as the dump names it: relative to the program's folder or the session's folder.
QString Session::shownName(const QString& path) const {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // The closing slash keeps a neighbour such as /t/home2 from passing as a file inside /t/home.
  const QString home = QDir(home_).absolutePath() + QLatin1Char('/');
  if (absolute.startsWith(home)) return absolute.mid(home.size());
  return scriptDir_.relativeFilePath(absolute);
}

Outcome Session::run(const std::vector<Step>& steps,
                     const std::function<void(const Step&)>& onStep) {
  for (const Step& step : steps) {
    // Set before the step runs, because fail() takes the line number from it.
    current_ = &step;
    if (onStep) onStep(step);
    runStep(step);
    processEvents();
    // Asked before the program's end, so a prompt failure is reported even when the program ended
    // in the same step.
    if (prompts_.failure()) return Outcome::Unanswered;
    // The program ending by its own rule ends the session.
    if (program_ && program_->ended()) break;
  }
  current_ = nullptr;
  // A session of setup steps alone still gets a running program, so its dump has windows and
  // variables to show.
  if (!program_) startProgram();
  return Outcome::Finished;
}

void Session::runStep(const Step& step) {
  if (kSetupSteps.contains(step.name)) {
    setupStep(step);
  } else {
    actionStep(step);
  }
}

// Steps act in script order. The answer, input and file steps show nothing by themselves: they
// queue a reply for a prompt that a later step raises, so they must stand before that step.
void Session::setupStep(const Step& step) {
  const QStringList& a = step.args;
  const auto want = [&](qsizetype min, qsizetype max) {
    if (a.size() < min || a.size() > max) {
      fail(QStringLiteral("%1 takes %2 argument(s), got %3")
               .arg(step.name, min == max ? QString::number(min)
                                          : QStringLiteral("%1 to %2").arg(min).arg(max))
               .arg(a.size()));
    }
  };
  if (step.name == QLatin1String("home")) {
    want(1, 1);
    // Files copied into the earlier home folder stay there, so home belongs before the copy steps
    // that are meant for the new folder.
    home_ = resolve(a[0]);
    if (!QDir().mkpath(home_)) fail(QStringLiteral("cannot create the folder %1").arg(home_));
    qputenv("PARTWRIGHT_HOME", home_.toUtf8());
  } else if (step.name == QLatin1String("setting")) {
    want(2, 2);
    // The settings file is written once, just before the program is created; a value given later
    // would not reach it.
    if (program_) fail(QStringLiteral("setting only before the first action"));
    const qsizetype index = kSettingNames.indexOf(a[0]);
    if (index < 0) fail(QStringLiteral("unknown setting %1").arg(a[0]));
    // One value is kept per index, so a repeated setting replaces the earlier one.
    settingLines_[static_cast<int>(index)] = a[1];
  } else if (step.name == QLatin1String("settings-file")) {
    want(1, 1);
    if (program_) fail(QStringLiteral("settings-file only before the first action"));
    const QString source = resolve(a[0]);
    if (!QFileInfo(source).isFile()) fail(QStringLiteral("no file %1").arg(source));
    // Only the path is remembered; writeSettingsFile() copies the file when the program starts.
    settingsFileSource_ = source;
  } else if (step.name == QLatin1String("clock")) {
    want(2, 2);
    // The date and the time arrive as two words, since a blank separates arguments, and are joined
    // again for the parse.
    const QDateTime moment = QDateTime::fromString(a[0] + QLatin1Char(' ') + a[1],
                                                   QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!moment.isValid()) fail(QStringLiteral("clock wants YYYY-MM-DD HH:MM:SS"));
    Clock::fix(moment);
  } else if (step.name == QLatin1String("start")) {
    startBuiltin(step);
  } else if (step.name == QLatin1String("answer")) {
    want(1, 1);
    const std::optional<ui::Answer> answer = ui::answerFromName(a[0]);
    if (!answer) fail(QStringLiteral("answer is yes, no, cancel or ok, not %1").arg(a[0]));
    prompts_.queueAnswer(*answer);
  } else if (step.name == QLatin1String("input")) {
    want(1, 1);
    prompts_.queueInput(a[0]);
  } else if (step.name == QLatin1String("input-cancel")) {
    want(0, 0);
    // No value means that the box is cancelled; an empty text, written as input "", is a reply of
    // its own.
    prompts_.queueInput(std::nullopt);
  } else if (step.name == QLatin1String("file")) {
    want(1, 1);
    prompts_.queueFile(a[0], resolve(a[0]));
  } else if (step.name == QLatin1String("file-cancel")) {
    want(0, 0);
    prompts_.queueFile(std::nullopt);
  } else if (step.name == QLatin1String("copy")) {
    want(2, 3);
    const bool readOnly = a.size() == 3;
    if (readOnly && a[2] != QLatin1String("read-only")) {
      fail(QStringLiteral("copy takes read-only as its third argument, not %1").arg(a[2]));
    }
    const QString source = resolve(a[0]);
    // The target counts from the home folder without needing "~/", while the source goes through
    // resolve().
    const QString target = QDir(home_).filePath(a[1]);
    // QFile::copy() does not overwrite, so an earlier target has to go, and a read-only one can
    // refuse removal until it is made writable. Without an earlier target both calls fail
    // harmlessly, which is why their results are not looked at.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(target);
    if (!QFile::copy(source, target))
      fail(QStringLiteral("cannot copy %1 to %2").arg(source, target));
    // QFile::copy() hands on the permissions of the source. Setting them anew makes the copy
    // writable or read-only as the step says, whatever the source was.
    const QFileDevice::Permissions readable =
        QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(target, readOnly ? readable : readable | QFile::WriteOwner);
  }
}

// Puts a running spreadsheet or PADS program on the desktop, as if a person had opened it
// beforehand; Partwright itself is not started. The file is opened before the program is
// registered, so a file that fails to open leaves the desktop as it was.
void Session::startBuiltin(const Step& step) {
  const QStringList& a = step.args;
  if (a.isEmpty()) fail(QStringLiteral("start wants Sheets, Logic, Layout or Router"));
  try {
    if (a[0] == QLatin1String("Sheets")) {
      if (a.size() > 2) fail(QStringLiteral("start Sheets takes at most one file"));
      auto app = builtin::startBuiltinSpreadsheet(prompts_);
      if (!app) fail(QStringLiteral("start Sheets: the spreadsheet did not start"));
      if (a.size() == 2) builtin::openBuiltinWorkbook(*app, resolve(a[1]));
      desktop_.setRunningSpreadsheet(app);
      return;
    }
    const std::map<QString, automation::PadsProgram> kinds = {
        {QStringLiteral("Logic"), automation::PadsProgram::Logic},
        {QStringLiteral("Layout"), automation::PadsProgram::Layout},
        {QStringLiteral("Router"), automation::PadsProgram::Router}};
    const auto kind = kinds.find(a[0]);
    if (kind == kinds.end()) fail(QStringLiteral("cannot start %1").arg(a[0]));
    // A PADS program needs its design file, so the count is exactly two words, whereas Sheets may
    // start with no file.
    if (a.size() != 2) fail(QStringLiteral("start %1 wants one design file").arg(a[0]));
    auto app = builtin::startBuiltinPads(kind->second);
    if (!app) fail(QStringLiteral("start %1: the program did not start").arg(a[0]));
    builtin::openBuiltinDesign(*app, resolve(a[1]));
    desktop_.setRunningPads(kind->second, app);
  } catch (const automation::AutomationError& error) {
    // Adds the script's place and the words of the step to the error. The ScriptErrors that fail()
    // throws inside the try are of another type and pass by this handler.
    fail(QStringLiteral("start %1: %2").arg(a.join(QLatin1Char(' ')), error.description()));
  }
}

// Without setting or settings-file steps nothing is written. With settings-file alone the copy
// keeps its text as it is; with setting alone the given values are laid over the defaults; with
// both, the copy is loaded, changed and saved again.
void Session::writeSettingsFile() {
  if (settingsFileSource_) {
    // QFile::copy() refuses an existing target.
    QFile::remove(settingsPath_);
    if (!QFile::copy(*settingsFileSource_, settingsPath_)) {
      fail(QStringLiteral("cannot copy %1").arg(*settingsFileSource_));
    }
    // A read-only source would give a read-only copy, and the save below would then fail.
    QFile::setPermissions(settingsPath_, QFile::ReadOwner | QFile::WriteOwner);
  }
  if (settingLines_.empty()) return;
  app::SettingsValues values =
      settingsFileSource_ ? app::loadSettingsFile(settingsPath_) : app::defaultSettings();
  for (const auto& [index, value] : settingLines_) values[static_cast<size_t>(index)] = value;
  QString error;
  if (!app::saveSettingsFile(settingsPath_, values, &error)) fail(error);
}

// Runs before an action step and once more at the end of run(); after the first start it returns
// at once.
void Session::startProgram() {
  if (program_) return;
  // The file has to be in place before the program exists; from then on the setting and
  // settings-file steps are refused.
  writeSettingsFile();
  // The program's end closes its windows; the session looks at ended() after each step.
  program_ = std::make_unique<app::Program>(desktop_, prompts_);
  program_->start();
  processEvents();
}

// Needs a program, so actionStep() calls startProgram() before any lookup. Hidden windows are
// found too: callers that act on a window check its visibility themselves. The program's own
// windows are searched first, so one of them named Sheets would win over the spreadsheet.
QWidget& Session::windowNamed(const QString& name) const {
  for (const auto& [windowName, window] : program_->windows()) {
    if (windowName == name) return *window;
  }
  // The built-in spreadsheet's own window, for its File menu and its close box.
  if (name == QLatin1String("Sheets")) {
    if (const auto& sheets = desktop_.runningSpreadsheet()) {
      if (QWidget* window = builtin::builtinSpreadsheetWindow(*sheets)) return *window;
    }
  }
  fail(QStringLiteral("no window %1 is open").arg(name));
}

// Follows a path such as File>Open level by level: File is sought in the menu bar, Open among the
// actions of the menu found there. The last name must be an enabled command.
void Session::menuCommand(const QString& windowName, const QString& path) {
  QWidget& window = windowNamed(windowName);
  if (!window.isVisible()) fail(QStringLiteral("window %1 is not visible").arg(windowName));
  const QStringList names = path.split(QLatin1Char('>'));
  // Menu texts mark their shortcut letter with an ampersand, so "E&xit" is compared as Exit.
  const auto shown = [](const QAction* action) { return action->text().remove(QLatin1Char('&')); };
  QList<QAction*> actions;
  // In a window that is no QMainWindow the list stays empty, and the first name is reported as
  // missing.
  if (auto* main = qobject_cast<QMainWindow*>(&window)) actions = main->menuBar()->actions();
  QAction* found = nullptr;
  for (const QString& name : names) {
    found = nullptr;
    for (QAction* action : actions) {
      // The loop goes on after a match, so the last of several equal texts is taken.
      if (!action->isSeparator() && shown(action) == name) found = action;
    }
    if (!found) fail(QStringLiteral("window %1 has no menu command %2").arg(windowName, path));
    // A command has nothing below it, so a further name in the path fails in the next round.
    actions = found->menu() ? found->menu()->actions() : QList<QAction*>();
  }
  if (found->menu()) fail(QStringLiteral("%1 is a menu, not a command").arg(path));
  // trigger() does nothing on a disabled action, so without this check the step would pass with no
  // effect.
  if (!found->isEnabled()) fail(QStringLiteral("%1 is disabled").arg(path));
  found->trigger();
}

// Finds a control by Window.Control and refuses one that a person could not use because it is
// hidden or disabled. The name is split at the first dot, so Main.a.b means control a.b in window
// Main.
QWidget& Session::controlNamed(const QString& qualified, QWidget** windowOut) const {
  const qsizetype dot = qualified.indexOf(QLatin1Char('.'));
  // Covers a missing dot, which gives -1, and an empty window name, which gives 0.
  if (dot <= 0) fail(QStringLiteral("%1 is not Window.Control").arg(qualified));
  QWidget& window = windowNamed(qualified.left(dot));
  const QString name = qualified.mid(dot + 1);
  // Searches the whole tree below the window, so controls inside group boxes and tab pages are
  // found as well.
  auto* control = window.findChild<QWidget*>(name);
  if (!control) fail(QStringLiteral("window %1 has no control %2").arg(qualified.left(dot), name));
  if (!window.isVisible())
    fail(QStringLiteral("window %1 is not visible").arg(qualified.left(dot)));
  // Takes the parents in between into account: a control on a tab page that is not in front counts
  // as hidden until a tab step brings its page forward.
  if (!control->isVisibleTo(&window)) fail(QStringLiteral("%1 is not visible").arg(qualified));
  if (!control->isEnabled()) fail(QStringLiteral("%1 is disabled").arg(qualified));
  if (windowOut) *windowOut = &window;
  return *control;
}

void Session::actionStep(const Step& step) {
  const QStringList& a = step.args;
  const auto want = [&](qsizetype count) {
    if (a.size() != count) {
      fail(QStringLiteral("%1 takes %2 argument(s), got %3")
               .arg(step.name)
               .arg(count)
               .arg(a.size()));
    }
  };
  const auto number = [&](const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) fail(QStringLiteral("%1 is not a number").arg(text));
    return value;
  };
  const QString& name = step.name;
  // Checked before startProgram(), so a misspelt step does not start the program first. A new
  // action needs its name here and a branch below.
  if (name != QLatin1String("pick") && name != QLatin1String("type") &&
      name != QLatin1String("click") && name != QLatin1String("key") &&
      name != QLatin1String("select") && name != QLatin1String("dblclick") &&
      name != QLatin1String("tab") && name != QLatin1String("close") &&
      name != QLatin1String("menu") && name != QLatin1String("dump")) {
    fail(QStringLiteral("unknown step %1").arg(name));
  }
  // The first action starts the program; the lookups in the branches below depend on it.
  startProgram();

  if (name == QLatin1String("dump")) {
    want(1);
    writeDump(resolve(a[0]));
  } else if (name == QLatin1String("menu")) {
    want(2);
    menuCommand(a[0], a[1]);
  } else if (name == QLatin1String("close")) {
    want(1);
    QWidget& window = windowNamed(a[0]);
    // A hidden window shows no close box to a person.
    if (!window.isVisible()) fail(QStringLiteral("window %1 is not visible").arg(a[0]));
    // The window receives a close event and may decline it, so it can still be open after this
    // step.
    window.close();
  } else if (name == QLatin1String("pick")) {
    want(2);
    QWidget& control = controlNamed(a[0]);
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
      // The text must equal a whole entry; of equal entries the first is picked.
      const int index = combo->findText(a[1], Qt::MatchExactly);
      if (index < 0) fail(QStringLiteral("%1 has no entry \"%2\"").arg(a[0], a[1]));
      combo->setCurrentIndex(index);
      // Qt emits activated() for a choice made by the user, not for setCurrentIndex(). Emitting it
      // here runs the handlers, even when the entry was already the current one.
      emit combo->activated(index);
    } else if (auto* list = qobject_cast<QListWidget*>(&control)) {
      const QList<QListWidgetItem*> found = list->findItems(a[1], Qt::MatchExactly);
      if (found.isEmpty()) fail(QStringLiteral("%1 has no entry \"%2\"").arg(a[0], a[1]));
      const QModelIndex index = list->indexFromItem(found.first());
      list->setCurrentIndex(index);
      // Setting the current entry does not count as a mouse click, so the signal is sent by hand.
      emit list->clicked(index);
    } else {
      fail(QStringLiteral("%1 is not a combo box or list box").arg(a[0]));
    }
  } else if (name == QLatin1String("type")) {
    // Typing replaces the whole content at once and sends no key events; the key step is there for
    // controls that react to single keys.
    want(2);
    QWidget& control = controlNamed(a[0]);
    // A combo box that is not editable matches none of the branches below and ends at the refusal.
    if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->isEditable()) {
      combo->setEditText(a[1]);
    } else if (auto* line = qobject_cast<QLineEdit*>(&control)) {
      line->setText(a[1]);
      // setText() emits textChanged() but not textEdited(), which Qt keeps for edits by the user.
      emit line->textEdited(a[1]);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) {
      plain->setPlainText(a[1]);
    } else if (auto* rich = qobject_cast<QTextEdit*>(&control)) {
      rich->setPlainText(a[1]);
    } else {
      fail(QStringLiteral("%1 does not take typed text").arg(a[0]));
    }
  } else if (name == QLatin1String("click")) {
    want(1);
    QWidget& control = controlNamed(a[0]);
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
      button->click();
    } else {
      // A clickable label or other control: a press and release of the left button. A person's
      // click lands in the window in front, so the window is made the active one first: a text
      // box then takes the focus as it would on the screen.
      QApplication::setActiveWindow(control.window());
      // A sent press is no spontaneous one, so Qt gives no focus for it: the click does.
      if (control.focusPolicy() & Qt::ClickFocus) control.setFocus(Qt::MouseFocusReason);
      const QPointF centre(control.width() / 2.0, control.height() / 2.0);
      const QPointF global = control.mapToGlobal(centre);
      QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      // The release names the left button as its cause, but the button is no longer among those
      // held down, hence NoButton.
      QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      QCoreApplication::sendEvent(&control, &press);
      QCoreApplication::sendEvent(&control, &release);
    }
  } else if (name == QLatin1String("key")) {
    want(2);
    QWidget& control = controlNamed(a[0]);
    const int code = number(a[1]);
    const Qt::Key key = qtKeyFor(code);
    if (key == Qt::Key_unknown) fail(QStringLiteral("unknown key code %1").arg(code));
    // The events are sent straight to the target, wherever the focus is. An editable combo box
    // takes its typing in an inner line edit, so that gets them; lineEdit() is null for other
    // combo boxes, which receive the keys themselves.
    QWidget* target = &control;
    if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->lineEdit()) {
      target = combo->lineEdit();
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, keyText(code));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, keyText(code));
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
  } else if (name == QLatin1String("dblclick") && a.size() == 1) {
    // A double-click on a control that has no rows (a text box): the press, release, double-click
    // and release a person's two clicks give.
    QWidget& control = controlNamed(a[0]);
    const QPointF centre(control.width() / 2.0, control.height() / 2.0);
    const QPointF global = control.mapToGlobal(centre);
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
      QMouseEvent event(type, centre, global, Qt::LeftButton, buttons, Qt::NoModifier);
      QCoreApplication::sendEvent(&control, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    // The second press arrives as a double-click event in place of an ordinary press, which is how
    // Qt reports a person's double-click.
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
  } else if (name == QLatin1String("select") || name == QLatin1String("dblclick")) {
    // A dblclick with one argument was handled above, so this refuses the remaining wrong counts.
    want(2);
    auto* view = qobject_cast<QAbstractItemView*>(&controlNamed(a[0]));
    if (!view || !view->model()) fail(QStringLiteral("%1 is not a list").arg(a[0]));
    const int row = number(a[1]);
    // Sessions count rows from 1 and the model counts from 0: in a list of three rows, 1 to 3 are
    // accepted and become 0 to 2.
    if (row < 1 || row > view->model()->rowCount()) {
      fail(QStringLiteral("%1 has no row %2").arg(a[0]).arg(row));
    }
    const QModelIndex index = view->model()->index(row - 1, 0);
    view->setCurrentIndex(index);
    // Making the row current does not emit the mouse signals, so the one that fits the step is
    // emitted by hand.
    if (name == QLatin1String("select")) {
      emit view->clicked(index);
    } else {
      emit view->doubleClicked(index);
    }
  } else if (name == QLatin1String("tab")) {
    want(2);
    QWidget& control = controlNamed(a[0]);
    // Tabs count from 0, unlike rows: with three tabs, 0 to 2 are accepted.
    const int index = number(a[1]);
    if (auto* tabs = qobject_cast<QTabWidget*>(&control)) {
      if (index < 0 || index >= tabs->count()) fail(QStringLiteral("no tab %1").arg(index));
      tabs->setCurrentIndex(index);
    } else if (auto* bar = qobject_cast<QTabBar*>(&control)) {
      if (index < 0 || index >= bar->count()) fail(QStringLiteral("no tab %1").arg(index));
      bar->setCurrentIndex(index);
    } else {
      fail(QStringLiteral("%1 has no tabs").arg(a[0]));
    }
  }
}

// Serves the dump step, which records the state in the middle of a session; an existing file is
// replaced.
void Session::writeDump(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    fail(QStringLiteral("cannot write %1").arg(path));
  }
  file.write(QJsonDocument(dump()).toJson(QJsonDocument::Indented));
}

// Can be called at any stage, also after a step failed before the program existed. Then ended is
// false, windows is empty, and variables and the live settings are left out.
QJsonObject Session::dump() {
  QJsonObject out;
  out[QStringLiteral("ended")] = program_ && program_->ended();

  QJsonArray dialogs;
  for (const ui::DialogRecord& record : prompts_.dialogs()) dialogs.append(dumpDialog(record));
  out[QStringLiteral("dialogs")] = dialogs;

  QJsonObject windows;
  if (program_) {
    for (const auto& [name, window] : program_->windows()) windows[name] = dumpWindow(*window);
  }
  out[QStringLiteral("windows")] = windows;

  if (program_) out[QStringLiteral("variables")] = dumpToolVariables(program_->toolState());

  QJsonObject settings;
  try {
    // Null stands for a settings file that does not exist and, through the handler below, for one
    // that cannot be read, so neither stops the dump.
    settings[QStringLiteral("file")] = QFileInfo::exists(settingsPath_)
                                           ? QJsonValue(readTextFile(settingsPath_).text)
                                           : QJsonValue(QJsonValue::Null);
  } catch (const FileError&) {
    settings[QStringLiteral("file")] = QJsonValue(QJsonValue::Null);
  }
  // Only once the program has read them: looking must not load the settings window.
  if (program_ && program_->settingsWindowIfCreated()) {
    const app::SettingsValues live = program_->settingsWindowIfCreated()->values();
    QJsonObject values;
    for (qsizetype i = 0; i < kSettingNames.size(); ++i) {
      values[kSettingNames[i]] = live[static_cast<size_t>(i)];
    }
    settings[QStringLiteral("live")] = values;
  }
  out[QStringLiteral("settings")] = settings;

  // A program that fails while it is read still leaves a dump: the failure stands in its place.
  if (const auto& sheets = desktop_.runningSpreadsheet()) {
    try {
      // With no value the workbooks field is left out. After an error it holds an object with the
      // message instead of an array.
      if (std::optional<QJsonArray> workbooks = builtin::dumpBuiltinWorkbooks(*sheets)) {
        out[QStringLiteral("workbooks")] = *workbooks;
      }
    } catch (const automation::AutomationError& error) {
      out[QStringLiteral("workbooks")] =
          QJsonObject{{QStringLiteral("error"), error.description()}};
    }
  }
  QJsonObject designs;
  const std::pair<automation::PadsProgram, const char*> kinds[] = {
      {automation::PadsProgram::Logic, "Logic"},
      {automation::PadsProgram::Layout, "Layout"},
      {automation::PadsProgram::Router, "Router"}};
  for (const auto& [kind, kindName] : kinds) {
    if (const auto app = desktop_.runningPads(kind)) {
      // The try stands inside the loop, so one failing design replaces its own entry and the
      // others are still dumped.
      try {
        if (std::optional<QJsonObject> design = builtin::dumpBuiltinDesign(*app)) {
          designs[QString::fromLatin1(kindName)] = *design;
        }
      } catch (const automation::AutomationError& error) {
        designs[QString::fromLatin1(kindName)] =
            QJsonObject{{QStringLiteral("error"), error.description()}};
      }
    }
  }
  // The field is absent, not empty, when no PADS program gave a design or an error.
  if (!designs.isEmpty()) out[QStringLiteral("designs")] = designs;

  out[QStringLiteral("files")] = dumpFiles(home_);
  QJsonArray viewer;
  // Shortened names keep the temporary folder, which differs from run to run, out of the dump for
  // files in the home folder; an expected dump could not match it otherwise.
  for (const QString& path : desktop_.viewerFiles()) viewer.append(shownName(path));
  out[QStringLiteral("viewer")] = viewer;
  return out;
}

}  // namespace partwright::script
