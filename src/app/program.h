#pragma once

#include "app/settings_window.h"
#include "app/tool_window.h"
#include "app/window_registry.h"
#include "command/command_context.h"
#include "handover/tool_state.h"
#include "padstools/panel_services.h"
#include "partreport/build_part_report.h"
#include "ui/command_runner.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace partwright::automation {
class Desktop;
}

namespace partwright::app {

// One run of the program: the main window and the windows it opens, the main window's variables
// and the command wrapper. Windows are created on first use and live until the program ends.
class Program {
 public:
  // ON_END runs once the program has ended (its windows are closed); the application decides
  // then whether anything is left to run (the built-in programs' windows stay open).
  Program(automation::Desktop& desktop, ui::Prompts& prompts, std::function<void()> onEnd = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The start-up of the main window.
  void start();

  Tool& tool() { return *tool_; }
  // The settings window, created (and its file read) on first use.
  设置& settingsWindow();
  设置* settingsWindowIfCreated() const;
  const Settings& settings() const { return settings_; }
  handover::ToolState& toolState() { return tool_->state(); }
  ui::CommandRunner& runner() { return runner_; }

  bool ended() const { return ended_; }
  // Closes every window of the program; the outside programs are left running.
  void endProgram();

  // The windows created so far, in the order they were created.
  std::vector<std::pair<QString, QWidget*>> windows() const;

 private:
  ToolCommands toolCommands();
  void registerWindows();
  // The services of a tool window whose opener SHOW_OPENER shows again.
  padstools::PanelServices panelServices(std::function<void()> showOpener);
  // Shows the tool window NAME; false when the program has no such window.
  bool openWindow(const QString& name);
  void runToolCommand(
      const std::function<void(command::CommandContext&, handover::ToolState&)>& command);
  partreport::ProgramStatusText programStatusText();

  automation::Desktop& desktop_;
  ui::Prompts& prompts_;
  std::function<void()> onEnd_;
  ui::CommandRunner runner_;
  SettingsLink settings_;
  WindowRegistry windows_;
  std::unique_ptr<Tool> tool_;
  bool ended_ = false;
  bool ending_ = false;
};

}  // namespace partwright::app
