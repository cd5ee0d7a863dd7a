/*
 * Turns command-line options into start requests and then carries them out one after another.
 * Parsing finishes before anything starts, so a bad option throws with no program launched. Sheets
 * requests share the running spreadsheet, while each PADS request starts a program of its own.
 */
#include "builtin/start_options.h"

#include "automation/automation_error.h"
#include "automation/pads/application.h"
#include "automation/spreadsheet/application.h"
#include "builtin/builtin_programs.h"
#include "ui/prompts.h"

#include <QFileInfo>

namespace partwright::builtin {

namespace {

using automation::PadsProgram;

// The program an option asks for: the outer none for an unknown option, the inner none for the
// spreadsheet.
std::optional<std::optional<PadsProgram>> programOfOption(const QString& option) {
  // The value returned is an engaged outer optional around an empty inner one, which is distinct
  // from the nullopt at the end.
  if (option == QLatin1String("--sheets")) return std::optional<PadsProgram>();
  if (option == QLatin1String("--logic")) return PadsProgram::Logic;
  if (option == QLatin1String("--layout")) return PadsProgram::Layout;
  if (option == QLatin1String("--router")) return PadsProgram::Router;
  return std::nullopt;
}

void startSheets(const StartRequest& request, BuiltinDesktop& desktop, ui::Prompts& prompts) {
  auto app = desktop.runningSpreadsheet();
  // A second --sheets finds the application registered by the first and opens its file there.
  if (!app) app = startBuiltinSpreadsheet(prompts);
  // Opening comes before showing and registering: if it throws, a newly started application is
  // neither shown nor registered.
  if (!request.file.isEmpty()) openBuiltinWorkbook(*app, request.file);
  app->setVisible(true);
  desktop.setRunningSpreadsheet(app);
}

void startPads(const StartRequest& request, BuiltinDesktop& desktop) {
  // The caller must have checked that pads holds a program.
  const PadsProgram kind = *request.pads;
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
    // The next argument is a file unless it begins with "--": "--sheets --logic a.sch" gives a
    // spreadsheet without a file and Logic with a.sch.
    const bool hasFile = i + 1 < arguments.size() && !arguments[i + 1].startsWith(u"--");
    if (!hasFile && program->has_value()) {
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
    // The try sits inside the loop so that one failure does not stop the requests after it.
    try {
      if (!request.pads) {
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
