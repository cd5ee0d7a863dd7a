/*
 * Wires the main window, the secondary windows and the command runner into one run of the program.
 * Buttons reach their work through toolCommands, and command functions get a fresh context over
 * the shared desktop, prompts and settings. Secondary windows are registered by name with a
 * factory, and their hooks bring the main window or their opener back. Those hooks also read
 * ending_, which is raised before windows are closed or destroyed, so a window can tell the
 * program's end from an ordinary close.
 */
#include "app/program.h"

#include "app/create_command.h"
#include "app/format_bom_command.h"
#include "app/settings_file.h"
#include "bomeditor/bom_view.h"
#include "common/program_paths.h"
#include "compare/add_value_command.h"
#include "compare/compare_command.h"
#include "compare/modify_command.h"
#include "compare/protel_netlist_tools.h"
#include "padstools/decal_window.h"
#include "padstools/label_visibility_window.h"
#include "padstools/layout_visibility_window.h"
#include "padstools/renumber_window.h"
#include "padstools/router_panel_window.h"
#include "ui/show_in_front.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace partwright::app {

namespace {

const QString kSettingsWindow = QStringLiteral("设置");
const QString kDecalWindow = QStringLiteral("Decal");
const QString kBomWindow = QStringLiteral("BOM_View");

}  // namespace

// The settings link gets a function instead of a window, because the settings window can be made
// only after registerWindows has filled the registry.
Program::Program(automation::Desktop& desktop, ui::Prompts& prompts, std::function<void()> onEnd)
    : desktop_(desktop),
      prompts_(prompts),
      onEnd_(std::move(onEnd)),
      runner_(prompts, [this] { endProgram(); }),
      settings_([this]() -> 设置& { return settingsWindow(); }),
      tool_(std::make_unique<Tool>(toolCommands())) {
  registerWindows();
}

// The windows go before tool_ because their hooks dereference it; the reverse member order alone
// would destroy tool_ first. Only ending_ is set here, so destruction without endProgram does not
// call onEnd_.
Program::~Program() {
  ending_ = true;
  windows_.destroyAll();
  tool_.reset();
}

void Program::registerWindows() {
  windows_.add(kSettingsWindow, [this] {
    return std::make_unique<设置>(runner_, prompts_, settingsFilePath(),
                                  设置::Hooks{.showTool = [this] { ui::showInFront(*tool_); },
                                              .ending = [this] { return ending_; }});
  });
  windows_.add(kDecalWindow, [this] {
    return std::make_unique<padstools::Decal>(
        runner_,
        command::CommandContext{.desktop = desktop_, .prompts = prompts_, .settings = settings_},
        padstools::Decal::Hooks{
            .showTool = [this] { ui::showInFront(*tool_); },
            .openWindow = [this](const QString& name) { return openWindow(name); },
            .ending = [this] { return ending_; },
            .pause = {}});
  });
  windows_.add(kBomWindow, [this] {
    return std::make_unique<bomeditor::BOM_View>(
        runner_,
        command::CommandContext{.desktop = desktop_, .prompts = prompts_, .settings = settings_},
        bomeditor::BOM_View::Hooks{.showTool = [this] { ui::showInFront(*tool_); },
                                   .ending = [this] { return ending_; }});
  });
  windows_.add(padstools::Logic元件重新编号::windowName(), [this] {
    return std::make_unique<padstools::Logic元件重新编号>(
        panelServices([this] { ui::showInFront(*tool_); }));
  });
  // The browser opens these and hides; each shows the browser again when it closes.
  const auto showBrowser = [this] { ui::showInFront(windows_.window(kDecalWindow)); };
  // showBrowser is captured by value, since the factory runs long after this function's local is
  // gone.
  windows_.add(padstools::可视工具条::windowName(), [this, showBrowser] {
    return std::make_unique<padstools::可视工具条>(panelServices(showBrowser));
  });
  windows_.add(padstools::Part_Text_Visibility::windowName(), [this, showBrowser] {
    return std::make_unique<padstools::Part_Text_Visibility>(panelServices(showBrowser));
  });
  windows_.add(padstools::Router::windowName(), [this, showBrowser] {
    return std::make_unique<padstools::Router>(panelServices(showBrowser), [this] {
      // Looks the browser up without creating it, each time the text is asked for; with no browser
      // yet the text is empty.
      const auto* browser = windows_.ifCreated<padstools::Decal>(kDecalWindow);
      return browser ? browser->Text2->text() : QString();
    });
  });
}

padstools::PanelServices Program::panelServices(std::function<void()> showOpener) {
  return {.run =
              [this](const padstools::PanelServices::Command& command) {
                // The command is captured by reference, so this relies on the runner finishing the
                // function before run returns.
                runner_.run([this, &command] {
                  command::CommandContext ctx{
                      .desktop = desktop_, .prompts = prompts_, .settings = settings_};
                  command(ctx);
                });
              },
          .showOpener = std::move(showOpener),
          .ending = [this] { return ending_; }};
}

// Checks the name first, so an unregistered one gives false and leaves the windows as they are.
bool Program::openWindow(const QString& name) {
  if (!windows_.has(name)) return false;
  ui::showInFront(windows_.window(name));
  return true;
}

void Program::start() { tool_->load(); }

设置& Program::settingsWindow() { return windows_.window<设置>(kSettingsWindow); }

设置* Program::settingsWindowIfCreated() const { return windows_.ifCreated<设置>(kSettingsWindow); }

ToolCommands Program::toolCommands() {
  ToolCommands commands;
  commands.create = [this] { runToolCommand(createCommand); };
  commands.settings = [this] { runner_.run([this] { settingsWindow().showWindow(); }); };
  commands.bom = [this] {
    runner_.run([this] {
      tool_->hide();
      windows_.window<bomeditor::BOM_View>(kBomWindow).showWindow();
    });
  };
  commands.helper = [this] {
    runner_.run([this] {
      // Fetched before the main window hides, so the main window is still showing if creating the
      // browser throws.
      QWidget& browser = windows_.window(kDecalWindow);
      tool_->hide();
      ui::showInFront(browser);
    });
  };
  commands.rename = [this] {
    runner_.run([this] {
      tool_->hide();
      windows_.window<padstools::Logic元件重新编号>(padstools::Logic元件重新编号::windowName())
          .showWindow();
    });
  };
  commands.compare = [this] { runToolCommand(compare::compareCommand); };
  commands.addValue = [this] { runToolCommand(compare::addValueCommand); };
  commands.modify = [this] { runToolCommand(compare::modifyCommand); };
  // Dispatched on the caption the button shows when clicked.
  commands.command4 = [this] {
    // The caption is read inside the running command, not when the commands are set up, so a
    // changed caption selects a different tool.
    runToolCommand([this](command::CommandContext& ctx, handover::ToolState& tool) {
      compare::protelNetlistTool(ctx, tool, tool_->Command4->text());
    });
  };
  commands.formatBom = [this] {
    runToolCommand([this](command::CommandContext& ctx, handover::ToolState& tool) {
      formatBomCommand(ctx, tool, programStatusText());
    });
  };
  commands.close = [this] { endProgram(); };
  return commands;
}

// The program's status text shows in the main window's title: the window is there whenever a
// command runs, and a title needs no room in the fixed layout.
partreport::ProgramStatusText Program::programStatusText() {
  // The text "Reading" gives the title "Partwright - Reading"; an empty text restores the plain
  // title.
  return [this](const QString& text) {
    tool_->setWindowTitle(text.isEmpty() ? QStringLiteral("Partwright")
                                         : QStringLiteral("Partwright - ") + text);
  };
}

void Program::runToolCommand(
    const std::function<void(command::CommandContext&, handover::ToolState&)>& command) {
  runner_.run([this, &command] {
    command::CommandContext ctx{.desktop = desktop_, .prompts = prompts_, .settings = settings_};
    handover::ToolState& state = tool_->state();
    // Copies the list's current text into the state on each run, because the commands choose their
    // operation by tool.source and would otherwise see an earlier choice.
    state.source = tool_->Combo1->currentText();
    command(ctx, state);
  });
}

// Reached from the close command and from the runner's callback, so ended_ is set before anything
// closes: a repeated or nested call returns at once and onEnd_ runs at most once. It comes last,
// when the windows have been told to close and the spreadsheet reference is dropped.
void Program::endProgram() {
  if (ended_) return;
  ended_ = true;
  ending_ = true;
  windows_.closeAll();
  tool_->Timer1->stop();
  tool_->close();
  // The references to the outside programs are given up; the programs themselves run on.
  tool_->state().spreadsheetApp.reset();
  if (onEnd_) onEnd_();
}

// The main window comes first because it exists from construction on and is not in the registry.
std::vector<std::pair<QString, QWidget*>> Program::windows() const {
  std::vector<std::pair<QString, QWidget*>> result;
  result.emplace_back(QStringLiteral("Tool"), tool_.get());
  for (const auto& entry : windows_.created()) result.push_back(entry);
  return result;
}

}  // namespace partwright::app
