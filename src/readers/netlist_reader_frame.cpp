#include "readers/netlist_reader_frame.h"

#include "common/file_error.h"
#include "common/read_text_file.h"
#include "readers/netlist_raw_part_list.h"
#include "readers/prefix_digit_question.h"
#include "ui/spreadsheet_attachment.h"

#include <QDir>

#include <optional>

namespace partwright::readers {

namespace {

void giveUp(ui::CommandContext& ctx) { ctx.tool.conversionSkipFlag = QStringLiteral("ON"); }

std::optional<QString> readWholeFile(ui::CommandContext& ctx, const QString& path) {
  try {
    return readTextFile(path).text;
  } catch (const FileError& error) {
    ctx.prompts.inform(
        QStringLiteral("无法读取文件 %1\n%2").arg(QDir::toNativeSeparators(path), error.reason()));
    return std::nullopt;
  }
}

}  // namespace

void runNetlistReader(ui::CommandContext& ctx, const NetlistFormat& format) {
  if (!ui::attachSpreadsheet(ctx, ui::AttachMode::CreateIfMissing) || !ctx.tool.spreadsheetApp) {
    giveUp(ctx);
    return;
  }
  const QString path = ui::chooseFile(ctx, format.filter, format.title);
  if (path.isEmpty()) {
    giveUp(ctx);
    return;
  }
  askPrefixDigitCount(ctx);

  std::optional<QString> text = readWholeFile(ctx, path);
  if (!text) {
    giveUp(ctx);
    return;
  }
  LineSource lines(std::move(*text));
  const std::vector<NetlistEntry> entries = format.read(lines);

  NetlistRawPartListResult written = writeNetlistRawPartList(*ctx.tool.spreadsheetApp, entries);
  if (!written.workbookAdded) {
    QString text = QStringLiteral("无法新建工作簿");
    if (!written.failure.isEmpty()) {
      text += u'\n' + written.failure;
    }
    ctx.prompts.inform(text);
    giveUp(ctx);
    return;
  }
  ctx.tool.partCount = written.partCount;
  ctx.tool.lastRow = written.partCount + 1;
  if (written.partTable) {
    ctx.tool.partTable = std::move(*written.partTable);
  }
}

}  // namespace partwright::readers
