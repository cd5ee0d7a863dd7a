#include "handover/protel_netlist.h"

#include "common/file_error.h"
#include "common/join_lines.h"
#include "common/split_lines.h"
#include "common/text_codec.h"
#include "common/write_text_file_atomically.h"
#include "handover/netlist_error.h"

#include <QFile>

namespace partwright::handover {

namespace {

const QString kBlockStart = QStringLiteral("[");
const QString kNetStart = QStringLiteral("(");

QByteArray readBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw NetlistError(QStringLiteral("无法读取Net文件 %1:\n%2").arg(path, file.errorString()));
  }
  QByteArray bytes = file.readAll();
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
  netlist.lines_ = splitLinesKeepingEnds(file.text);
  // Checked once on the whole file rather than trusted: only then may a rewrite promise that
  // every untouched line keeps its bytes.
  netlist.keepsBytes_ = !file.hadInvalidBytes && encodeText(file.text, file.encoding) == bytes;
  netlist.netSectionStart_ = netlist.lines_.size();
  for (qsizetype j = 0; j < netlist.lines_.size(); ++j) {
    if (netlist.lines_[j].text == kNetStart) {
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

QString ProtelNetlist::line(qsizetype j) const {
  return j >= 0 && j < lines_.size() ? lines_[j].text : QString();
}

bool ProtelNetlist::hasComponentBlock() const {
  for (qsizetype j = 0; j < netSectionStart_; ++j) {
    if (lines_[j].text == kBlockStart) return true;
  }
  return false;
}

bool ProtelNetlist::isDesignatorLine(qsizetype j) const {
  return j >= 1 && j + CommentOffset < netSectionStart_ && lines_[j - 1].text == kBlockStart;
}

std::vector<qsizetype> ProtelNetlist::designatorLines() const {
  std::vector<qsizetype> result;
  for (qsizetype j = 1; j + CommentOffset < netSectionStart_; ++j) {
    if (lines_[j - 1].text == kBlockStart) result.push_back(j);
  }
  return result;
}

void ProtelNetlist::replaceLine(qsizetype j, const QString& text) {
  // A line end inside the value would split the line and shift every block after it.
  if (text.contains(u'\r') || text.contains(u'\n')) {
    throw NetlistError(QStringLiteral("%1 的值含有换行, 无法写入Net文件, 文件未修改")
                           .arg(line(j - CommentOffset)));
  }
  lines_[j].text = text;
}

std::vector<NetlistPart> ProtelNetlist::stepWalk() const {
  std::vector<NetlistPart> items;
  for (qsizetype position = 0; position <= lineCount(); position += 8) {
    const QString opening = line(position);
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
    const QString& text = lines_[j].text;
    if (text == kNetStart) break;
    if (text != kBlockStart) continue;
    parts.push_back({line(j + 1), line(j + 2), line(j + 3)});
    j += 3;
  }
  return parts;
}

QByteArray ProtelNetlist::bytes() const { return encodeText(joinLines(lines_), encoding_); }

void ProtelNetlist::write(const QString& path) const {
  try {
    writeTextFileAtomically(path, joinLines(lines_), encoding_);
  } catch (const FileError& error) {
    throw NetlistError(
        QStringLiteral("无法写入Net文件 %1, 文件未修改:\n%2").arg(path, error.reason()));
  }
}

}  // namespace partwright::handover
