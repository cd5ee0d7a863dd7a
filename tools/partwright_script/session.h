#pragma once

#include "script.h"

#include "app/program.h"
#include "builtin/builtin_desktop.h"
#include "ui/scripted_prompts.h"

#include <QDir>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace partwright::script {

// How a session ended, as the exit status tells it.
enum class Outcome { Finished = 0, BadLine = 2, Unanswered = 3 };

// One scripted run of the program: the real windows, the built-in programs and the dialogs
// answered from the script.
class Session {
 public:
  // SCRIPT_PATH names the session file; relative paths in it are taken from its folder.
  explicit Session(const QString& scriptPath);
  ~Session();

  // Runs the steps in order. ON_STEP is told each step before it runs (for the time limit).
  // Throws ScriptError for a bad line; the message names file:line.
  Outcome run(const std::vector<Step>& steps, const std::function<void(const Step&)>& onStep);

  // What the session observed so far.
  QJsonObject dump();
  // Why the session stopped at a dialog, when it did.
  const std::optional<QString>& unanswered() const { return prompts_.failure(); }

 private:
  void runStep(const Step& step);
  void setupStep(const Step& step);
  void actionStep(const Step& step);
  void startProgram();
  void writeSettingsFile();
  void writeDump(const QString& path);
  void startBuiltin(const Step& step);

  QWidget& windowNamed(const QString& name) const;
  // Runs the menu command PATH ("File>Save As...", texts without their '&') of a window.
  void menuCommand(const QString& windowName, const QString& path);
  QWidget& controlNamed(const QString& qualified, QWidget** window = nullptr) const;
  QString resolve(const QString& path) const;
  QString shownName(const QString& path) const;
  [[noreturn]] void fail(const QString& message) const;

  QString scriptName_;
  QDir scriptDir_;
  QTemporaryDir work_;
  QString home_;
  QString settingsPath_;
  ui::ScriptedPrompts prompts_;
  builtin::BuiltinDesktop desktop_;
  std::unique_ptr<app::Program> program_;
  std::map<int, QString> settingLines_;  // line index in the settings file -> value
  std::optional<QString> settingsFileSource_;
  const Step* current_ = nullptr;
};

}  // namespace partwright::script
