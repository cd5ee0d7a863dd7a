#include "readers/netlist_reader_frame.h"

#include "command/spreadsheet_attachment.h"
#include "common/file_error.h"
#include "common/read_text_file.h"
#include "readers/netlist_raw_part_list.h"
#include "readers/prefix_digit_question.h"

#include <QDir>

#include <optional>

namespace partwright::readers {

namespace {

std::optional<QString> readWholeFile(command::CommandContext& ctx, const QString& path) {
  try {
    return readTextFile(path).text;
  } catch (const FileError& error) {
    ctx.prompts.inform(
        QStringLiteral("无法读取文件 %1\n%2").arg(QDir::toNativeSeparators(path), error.reason()));
    return std::nullopt;
  }
}

}  // namespace

void runNetlistReader(command::CommandContext& ctx, handover::ToolState& tool,
                      const NetlistFormat& format) {
  std::shared_ptr<automation::sheets::Application> app =
      command::attachSpreadsheet(ctx, command::AttachMode::CreateIfMissing);
  if (!app) {
    tool.skipConversion();
    return;
  }
  tool.spreadsheetApp = app;
  const QString path = command::chooseFile(ctx, format.filter, format.title);
  if (path.isEmpty()) {
    tool.skipConversion();
    return;
  }
  askPrefixDigitCount(ctx, tool);

  std::optional<QString> text = readWholeFile(ctx, path);
  if (!text) {
    tool.skipConversion();
    return;
  }
  LineSource lines(std::move(*text));
  const std::vector<NetlistEntry> entries = format.read(lines);

  NetlistRawPartListResult written = writeNetlistRawPartList(*app, entries);
  if (!written.workbookAdded) {
    QString text = QStringLiteral("无法新建工作簿");
    if (!written.failure.isEmpty()) {
      text += u'\n' + written.failure;
    }
    ctx.prompts.inform(text);
    tool.skipConversion();
    return;
  }
  tool.partCount = written.partCount;
  tool.lastRow = written.partCount + 1;
  if (written.partTable) {
    tool.partTable = std::move(*written.partTable);
  }
}

}  // namespace partwright::readers
