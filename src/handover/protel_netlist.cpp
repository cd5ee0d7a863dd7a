/*
 * Loads a netlist as one decoded text with an index of line starts, and extracts parts from its
 * "[" blocks or replaces single lines. Replacements are kept beside the text, so line numbers and
 * offsets stay fixed while editing; lineView shows the replaced content, and joined merges both
 * for output. Component blocks are expected before the first line that is exactly "(", which
 * starts the net section. Code that means to write back goes through readForRewrite, which rejects
 * unsuitable input before anything is changed.
 */
#include "handover/protel_netlist.h"

#include "common/file_error.h"
#include "common/text_codec.h"
#include "common/write_text_file_atomically.h"
#include "handover/netlist_error.h"

#include <QFile>

#include <algorithm>

namespace partwright::handover {

namespace {

constexpr QStringView kBlockStart = u"[";
constexpr QStringView kNetStart = u"(";

QByteArray readBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw NetlistError(QStringLiteral("无法读取Net文件 %1:\n%2").arg(path, file.errorString()));
  }
  QByteArray bytes = file.readAll();
  // readAll reports no failure itself, so without this check a partial read would pass for a whole
  // file.
  if (file.error() != QFileDevice::NoError) {
    throw NetlistError(QStringLiteral("无法读取Net文件 %1:\n%2").arg(path, file.errorString()));
  }
  return bytes;
}

}  // namespace

ProtelNetlist ProtelNetlist::fromBytes(const QByteArray& bytes) {
  TextFile file;
  try {
    file = decodeText(bytes);
  } catch (const FileError& error) {
    throw NetlistError(error.reason());
  }
  ProtelNetlist netlist;
  netlist.encoding_ = file.encoding;
  // Checked once on the whole file rather than trusted: only then may a rewrite promise that
  // every untouched line keeps its bytes.
  netlist.keepsBytes_ = !file.hadInvalidBytes && encodeText(file.text, file.encoding) == bytes;
  netlist.text_ = std::move(file.text);

  // Lines end at CR LF, a lone CR or a lone LF; a line end at the very end opens no further line.
  const QString& text = netlist.text_;
  const qsizetype size = text.size();
  const QChar* data = text.constData();
  netlist.starts_.reserve(static_cast<std::size_t>(size / 8 + 2));
  for (qsizetype pos = 0; pos < size; ++pos) {
    const char16_t c = data[pos].unicode();
    if (c != u'\r' && c != u'\n') continue;
    // Steps over the LF so that CR LF counts as one line end. In "a\r\nb" the second line starts
    // at 3, not at 2 with an empty line between.
    if (c == u'\r' && pos + 1 < size && data[pos + 1] == u'\n') ++pos;
    netlist.starts_.push_back(pos + 1);
  }
  // Closes a last line that has no line end, because originalLine takes the end of line j from
  // entry j + 1.
  if (netlist.starts_.back() < size) netlist.starts_.push_back(size);

  // Without a "(" line the whole file counts as component section.
  netlist.netSectionStart_ = netlist.lineCount();
  for (qsizetype j = 0; j < netlist.lineCount(); ++j) {
    if (netlist.lineView(j) == kNetStart) {
      netlist.netSectionStart_ = j;
      break;
    }
  }
  return netlist;
}

ProtelNetlist ProtelNetlist::read(const QString& path) { return fromBytes(readBytes(path)); }

ProtelNetlist ProtelNetlist::readForRewrite(const QString& path) {
  ProtelNetlist netlist = read(path);
  if (!netlist.keepsBytes()) {
    throw NetlistError(
        QStringLiteral("Net文件 %1 含有既非UTF-8也非GB18030的字节, 无法原样写回, 文件未修改")
            .arg(path));
  }
  if (!netlist.hasComponentBlock()) {
    throw NetlistError(QStringLiteral("文件 %1 中没有以\"[\"开始的元件块, 不是Protel99se或者Altium "
                                      "Designer的net文件, 文件未修改")
                           .arg(path));
  }
  return netlist;
}

// An index out of range gives an empty view, which lets the walks below read past a truncated last
// block. The view points into text_ or a replacement, so don't keep it across a replaceLine of the
// same line.
QStringView ProtelNetlist::lineView(qsizetype j) const {
  if (j < 0 || j >= lineCount()) return {};
  if (!replacedAt_.empty()) {
    const int replacement = replacedAt_[static_cast<std::size_t>(j)];
    if (replacement >= 0) return replacements_[static_cast<std::size_t>(replacement)];
  }
  return originalLine(j);
}

QStringView ProtelNetlist::originalLine(qsizetype j) const {
  const qsizetype start = starts_[static_cast<std::size_t>(j)];
  qsizetype end = starts_[static_cast<std::size_t>(j) + 1];
  // Leave out the line end: LF, CR or CR LF.
  if (end > start && text_[end - 1] == u'\n') --end;
  if (end > start && text_[end - 1] == u'\r') --end;
  return QStringView(text_).mid(start, end - start);
}

bool ProtelNetlist::hasComponentBlock() const {
  for (qsizetype j = 0; j < netSectionStart_; ++j) {
    if (lineView(j) == kBlockStart) return true;
  }
  return false;
}

// The block must have room for the line CommentOffset further down before the net section, so a
// block cut short is not offered for rewriting.
bool ProtelNetlist::isDesignatorLine(qsizetype j) const {
  return j >= 1 && j + CommentOffset < netSectionStart_ && lineView(j - 1) == kBlockStart;
}

std::vector<qsizetype> ProtelNetlist::designatorLines() const {
  std::vector<qsizetype> result;
  for (qsizetype j = 1; j + CommentOffset < netSectionStart_; ++j) {
    if (lineView(j - 1) == kBlockStart) result.push_back(j);
  }
  return result;
}

// Expects j to be a valid line CommentOffset below its designator, which the error message names.
void ProtelNetlist::replaceLine(qsizetype j, const QString& text) {
  // A line end inside the value would split the line and shift every block after it.
  if (text.contains(u'\r') || text.contains(u'\n')) {
    throw NetlistError(QStringLiteral("%1 的值含有换行, 无法写入Net文件, 文件未修改")
                           .arg(line(j - CommentOffset)));
  }
  // The index is built on the first replacement; -1 marks an untouched line.
  if (replacedAt_.empty()) replacedAt_.assign(static_cast<std::size_t>(lineCount()), -1);
  int& replacement = replacedAt_[static_cast<std::size_t>(j)];
  if (replacement >= 0) {
    // Replacing a line again overwrites its entry, so the last text wins.
    replacements_[static_cast<std::size_t>(replacement)] = text;
  } else {
    replacement = static_cast<int>(replacements_.size());
    replacements_.push_back(text);
  }
}

std::vector<NetlistPart> ProtelNetlist::stepWalk() const {
  std::vector<NetlistPart> items;
  for (qsizetype position = 0; position <= lineCount(); position += 8) {
    const QStringView opening = lineView(position);
    if (opening == kNetStart) break;
    if (opening == kBlockStart) {
      items.push_back({line(position + 1), line(position + 2), line(position + 3)});
    } else {
      items.emplace_back();
    }
  }
  // Items after the last block stay empty and write nothing.
  while (!items.empty() && items.back() == NetlistPart{}) items.pop_back();
  return items;
}

std::vector<NetlistPart> ProtelNetlist::bracketScan() const {
  std::vector<NetlistPart> parts;
  for (qsizetype j = 0; j < lineCount(); ++j) {
    const QStringView text = lineView(j);
    if (text == kNetStart) break;
    if (text != kBlockStart) continue;
    parts.push_back({line(j + 1), line(j + 2), line(j + 3)});
    // Together with the loop's increment this resumes after the three fields, so a field that is
    // itself "[" does not open another block.
    j += 3;
  }
  return parts;
}

QString ProtelNetlist::joined() const {
  // Also keeps the loop from indexing replacedAt_, which is empty until the first replacement.
  if (replacements_.empty()) return text_;
  QString result;
  result.reserve(text_.size());
  const QStringView text(text_);
  qsizetype from = 0;
  for (qsizetype j = 0; j < lineCount(); ++j) {
    const int replacement = replacedAt_[static_cast<std::size_t>(j)];
    if (replacement < 0) continue;
    const qsizetype start = starts_[static_cast<std::size_t>(j)];
    result.append(text.mid(from, start - from));
    result.append(replacements_[static_cast<std::size_t>(replacement)]);
    // The replaced line keeps its own line end.
    from = start + originalLine(j).size();
  }
  result.append(text.mid(from));
  return result;
}

QByteArray ProtelNetlist::bytes() const { return encodeText(joined(), encoding_); }

void ProtelNetlist::write(const QString& path) const {
  try {
    writeTextFileAtomically(path, joined(), encoding_);
  } catch (const FileError& error) {
    throw NetlistError(
        QStringLiteral("无法写入Net文件 %1, 文件未修改:\n%2").arg(path, error.reason()));
  }
}

}  // namespace partwright::handover
