#include "ui/command_runner.h"

#include "automation/automation_error.h"
#include "ui/dialogs_aborted.h"
#include "ui/program_exit.h"

#include <exception>

namespace partwright::ui {

void CommandRunner::run(const std::function<void()>& command) noexcept {
  try {
    command();
  } catch (const ProgramExit&) {
    if (endProgram_) endProgram_();
  } catch (const DialogsAborted&) {
    // The prompts have recorded why; whoever drives them ends the session.
  } catch (const automation::AutomationError& error) {
    report(QStringLiteral("运行时错误 '%1':\n\n%2").arg(error.number()).arg(error.description()));
  } catch (const std::exception& error) {
    report(QStringLiteral("运行时错误:\n\n%1").arg(QString::fromLocal8Bit(error.what())));
  } catch (...) {
    report(QStringLiteral("运行时错误"));
  }
}

void CommandRunner::report(const QString& text) noexcept {
  try {
    prompts_.message({.text = text, .buttons = Buttons::OK, .icon = Icon::Critical});
  } catch (const ProgramExit&) {
    if (endProgram_) endProgram_();
  } catch (...) {
    // Nothing more can be shown; the program goes on.
  }
}

}  // namespace partwright::ui
