// Writes examples/bom_report.xlsx, a report workbook as "Create" leaves it, for trying "Format
// BOM" with "Excel": Create from a Protel netlist with the built-in spreadsheet, then Save As.
//
//     partwright-make-bom-report NETLIST OUT.xlsx

#include "app/create_command.h"
#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/workbook.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "common/settings.h"
#include "handover/tool_state.h"
#include "ui/scripted_prompts.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

using namespace partwright;

class DefaultSettings final : public Settings {
 public:
  // Forces this one setting to 是 (yes) and takes the others from the default texts.
  QString text(Setting setting) const override {
    return setting == Setting::ConvertPartAttribute ? QStringLiteral("是")
                                                    : defaultSettingText(setting);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s NETLIST OUT.xlsx\n", argv[0]);
    return 2;
  }
  const QString netlist = QString::fromLocal8Bit(argv[1]);
  ui::ScriptedPrompts prompts;
  // The queue plays the user's part: the netlist path answers the file dialog, as both recorded
  // text and returned path, and the empty text answers the input box. Both must be queued before
  // the command runs, since a dialog with nothing queued fails.
  prompts.queueFile(netlist, netlist);
  prompts.queueInput(QString());
  DefaultSettings settings;
  handover::ToolState tool;
  tool.source = QStringLiteral("Protel99se");
  builtin::BuiltinDesktop desktop(builtin::builtinFactories(prompts));
  command::CommandContext ctx{desktop, prompts, settings};
  try {
    app::createCommand(ctx, tool);
    // The result is picked up as the active workbook of the spreadsheet still running in this
    // desktop, so saving has to follow the command while the desktop is alive.
    desktop.runningSpreadsheet()->activeWorkbook()->saveAs(QString::fromLocal8Bit(argv[2]));
  } catch (const automation::AutomationError& error) {
    // Status 1 means the run failed; 2 is kept for a wrong number of arguments.
    std::fprintf(stderr, "%s\n", qPrintable(error.description()));
    return 1;
  }
  return 0;
}
