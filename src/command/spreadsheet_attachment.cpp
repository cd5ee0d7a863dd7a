#include "command/spreadsheet_attachment.h"

#include "automation/automation_error.h"
#include "automation/class_names.h"
#include "automation/desktop.h"
#include "ui/program_exit.h"

namespace partwright::command {

namespace {

// The setting is read afresh at each choice, as the user may have changed it in between.
QString chooseSpreadsheetClass(CommandContext& ctx) {
  const std::optional<QString> className =
      spreadsheetClassFor(ctx.settings.text(Setting::SpreadsheetProgram));
  if (!className) {
    ctx.prompts.inform(QStringLiteral("请在设置中选择BOM输出软件"));
    throw ui::ProgramExit();
  }
  return *className;
}

void reportNotStarted(CommandContext& ctx, const QString& className,
                      const automation::AutomationError& error) {
  ctx.prompts.message(
      {.text = QStringLiteral("无法启动BOM导出软件 %1:\n%2").arg(className, error.description()),
       .buttons = ui::Buttons::OK,
       .icon = ui::Icon::Exclamation});
}

}  // namespace

std::optional<QString> spreadsheetClassFor(const QString& spreadsheetProgram) {
  if (spreadsheetProgram == QLatin1String("Excel")) return automation::excelClassName();
  if (spreadsheetProgram == QLatin1String("WPS")) return automation::wpsClassName();
  return std::nullopt;
}

std::shared_ptr<automation::sheets::Application> attachSpreadsheet(CommandContext& ctx,
                                                                   AttachMode mode) {
  const QString className = chooseSpreadsheetClass(ctx);
  try {
    if (auto app = ctx.desktop.getSpreadsheet(className)) return app;
  } catch (const automation::AutomationError& error) {
    // Anything but "not running" leaves no application to work with; the caller gives up
    // rather than going on with a stale or missing one.
    if (!error.is(automation::ErrorCode::NotRunning)) return nullptr;
  }
  if (mode == AttachMode::RunningOnly) return nullptr;

  const QString startClass = chooseSpreadsheetClass(ctx);
  try {
    return ctx.desktop.createSpreadsheet(startClass);
  } catch (const automation::AutomationError& error) {
    reportNotStarted(ctx, startClass, error);
    return nullptr;
  }
}

QString chooseFile(CommandContext& ctx, const QString& filter, const QString& title) {
  return ctx.prompts.chooseFile({.filter = filter, .title = title}).value_or(QString());
}

}  // namespace partwright::command
