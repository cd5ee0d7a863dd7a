#include "readers/netlist_reader_frame.h"

#include "automation/spreadsheet/sheet_constants.h"
#include "command/spreadsheet_attachment.h"
#include "common/file_error.h"
#include "common/text_codec.h"
#include "readers/netlist_raw_part_list.h"
#include "readers/prefix_digit_question.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <optional>

namespace partwright::readers {

namespace {

// Far above any real netlist or part list (the largest run to tens of MB, their lines to some
// thousands of characters), yet an endless file (/dev/zero) or a runaway line ends here.
constexpr qint64 kMaxFileBytes = qint64(256) << 20;
constexpr qsizetype kMaxLineLength = qsizetype(16) << 20;
// Row 1 is the heading; the parts take the rows below it.
constexpr qsizetype kMaxParts = automation::sheets::MaxRows - 1;

// The whole file, decoded; reads no more than the bound, so the file may be endless.
QString readBoundedFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw FileError(path, file.errorString());
  QByteArray bytes;
  for (;;) {
    const QByteArray chunk = file.read(qint64(1) << 20);
    if (chunk.isEmpty()) break;
    bytes += chunk;
    if (bytes.size() > kMaxFileBytes) {
      throw FileError(path, QStringLiteral("the file is larger than %1 MiB, far more than any "
                                           "netlist; it is not read")
                                .arg(kMaxFileBytes >> 20));
    }
  }
  if (file.error() != QFileDevice::NoError) throw FileError(path, file.errorString());
  QString text;
  try {
    text = decodeText(bytes).text;
  } catch (const FileError& error) {
    throw FileError(path, error.reason());
  }
  qsizetype start = 0;
  for (qsizetype line = 1; start < text.size(); ++line) {
    qsizetype end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    if (end - start > kMaxLineLength) {
      throw FileError(path, QStringLiteral("line %1 is longer than %2 characters, far more than "
                                           "any netlist line; the file is not read")
                                .arg(line)
                                .arg(kMaxLineLength));
    }
    start = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
  }
  return text;
}

std::optional<QString> readWholeFile(command::CommandContext& ctx, const QString& path) {
  try {
    return readBoundedFile(path);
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
  // A list longer than a sheet would be cut at its last row: refuse it before anything is
  // written, and say by how much it is too long.
  const auto parts = std::count_if(entries.begin(), entries.end(), [](const NetlistEntry& entry) {
    return !entry.designator.isEmpty();
  });
  if (parts > kMaxParts) {
    ctx.prompts.inform(
        QStringLiteral("无法读取文件 %1\n文件中有 %2 个元件，一个工作表只能容纳 %3 个")
            .arg(QDir::toNativeSeparators(path))
            .arg(parts)
            .arg(kMaxParts));
    tool.skipConversion();
    return;
  }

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
  // The conversion reads the list from the sheet itself; nothing reads a copy taken here.
  tool.partTable = ValueTable();
}

}  // namespace partwright::readers
