#include "builtin/start_options.h"

#include "automation/automation_error.h"
#include "automation/pads/application.h"
#include "automation/spreadsheet/application.h"
#include "builtin/builtin_programs.h"
#include "ui/prompts.h"

#include <QFileInfo>

namespace partwright::builtin {

namespace {

using Program = StartRequest::Program;

std::optional<Program> programOfOption(const QString& option) {
  if (option == QLatin1String("--sheets")) return Program::Sheets;
  if (option == QLatin1String("--logic")) return Program::Logic;
  if (option == QLatin1String("--layout")) return Program::Layout;
  if (option == QLatin1String("--router")) return Program::Router;
  return std::nullopt;
}

automation::PadsProgram padsKindOf(Program program) {
  switch (program) {
    case Program::Logic:
      return automation::PadsProgram::Logic;
    case Program::Layout:
      return automation::PadsProgram::Layout;
    default:
      return automation::PadsProgram::Router;
  }
}

void startSheets(const StartRequest& request, BuiltinDesktop& desktop, ui::Prompts& prompts) {
  auto app = desktop.runningSpreadsheet();
  if (!app) app = startBuiltinSpreadsheet(prompts);
  if (!request.file.isEmpty()) openBuiltinWorkbook(*app, request.file);
  app->setVisible(true);
  desktop.setRunningSpreadsheet(app);
}

void startPads(const StartRequest& request, BuiltinDesktop& desktop) {
  const automation::PadsProgram kind = padsKindOf(request.program);
  auto app = startBuiltinPads(kind);
  openBuiltinDesign(*app, request.file);
  app->setVisible(true);
  desktop.setRunningPads(kind, app);
}

}  // namespace

std::vector<StartRequest> parseStartOptions(const QStringList& arguments) {
  std::vector<StartRequest> requests;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const auto program = programOfOption(arguments[i]);
    if (!program) throw StartOptionsError(QStringLiteral("unknown option: %1").arg(arguments[i]));
    const bool hasFile = i + 1 < arguments.size() && !arguments[i + 1].startsWith(u"--");
    if (!hasFile && *program != Program::Sheets) {
      throw StartOptionsError(QStringLiteral("%1 needs a design file").arg(arguments[i]));
    }
    requests.push_back(
        {*program, hasFile ? QFileInfo(arguments[++i]).absoluteFilePath() : QString()});
  }
  return requests;
}

void startRequestedPrograms(const std::vector<StartRequest>& requests, BuiltinDesktop& desktop,
                            ui::Prompts& prompts) {
  for (const StartRequest& request : requests) {
    try {
      if (request.program == Program::Sheets) {
        startSheets(request, desktop, prompts);
      } else {
        startPads(request, desktop);
      }
    } catch (const automation::AutomationError& error) {
      prompts.message(
          {.text = QStringLiteral("无法打开 %1\n%2").arg(request.file, error.description()),
           .icon = ui::Icon::Exclamation});
    }
  }
}

}  // namespace partwright::builtin
