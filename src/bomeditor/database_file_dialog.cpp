/*
 * Asks the user for a spreadsheet file with a filter chosen by the configured program, and builds
 * the message for a workbook that cannot be read.
 */
#include "bomeditor/database_file_dialog.h"

namespace partwright::bomeditor {

QString chooseDatabaseFile(command::CommandContext& ctx) {
  const QString program = ctx.settings.text(Setting::SpreadsheetProgram);
  // Stays empty for a program setting other than these two names.
  QString filter;
  if (program == QStringLiteral("Excel")) filter = QStringLiteral("文件类型(*.xls)|*.xls");
  if (program == QStringLiteral("WPS")) filter = QStringLiteral("文件类型(*.et)|*.et");
  const std::optional<QString> path = ctx.prompts.chooseFile(
      {.filter = filter, .title = QStringLiteral("请选择将要打开的xls文件")});
  return path.value_or(QString());
}

QString databaseFailedText(const QString& description) {
  return QStringLiteral("  数据库文件无法读取\n") + description;
}

}  // namespace partwright::bomeditor
