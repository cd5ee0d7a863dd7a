#pragma once

#include "common/text_encoding.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

namespace partwright::handover {

// One component block's designator, footprint and comment (the part's value).
struct NetlistPart {
  QString designator;
  QString footprint;
  QString comment;

  friend bool operator==(const NetlistPart&, const NetlistPart&) = default;
};

// A Protel 99 SE / Altium Designer netlist (.net): component blocks of a "[" line, the designator,
// the footprint and the comment, then the net section from the first line that is exactly "(".
// Every line test is exact: no trimming, case-sensitive.
//
// The file is held whole, line by line with each line's own end (CR LF, CR or LF, or none on the
// last line) and the file's encoding, so that a rewrite gives every untouched line back byte for
// byte.
class ProtelNetlist final {
 public:
  // The comment line stands two lines below its designator line.
  static constexpr qsizetype CommentOffset = 2;

  // Reads the whole file; throws NetlistError naming the file when it cannot be read.
  static ProtelNetlist read(const QString& path);
  static ProtelNetlist fromBytes(const QByteArray& bytes);

  // Reads the file for a rewrite in place: also refuses, with NetlistError, a file whose bytes
  // would not come back unchanged and a file without a "[" block in its component section.
  static ProtelNetlist readForRewrite(const QString& path);

  qsizetype lineCount() const { return static_cast<qsizetype>(starts_.size()) - 1; }
  // The text of line j without its end; the empty text past the last line.
  QString line(qsizetype j) const { return lineView(j).toString(); }
  // The same without a copy; valid until the next replaceLine.
  QStringView lineView(qsizetype j) const;
  // The first line that is exactly "(", or lineCount() when there is none.
  qsizetype netSectionStart() const { return netSectionStart_; }
  bool hasComponentBlock() const;
  // Whether writing the unchanged lines gives the file's bytes back (false when some bytes fitted
  // neither UTF-8 nor GB18030).
  bool keepsBytes() const { return keepsBytes_; }
  TextEncoding encoding() const { return encoding_; }

  // A designator line: the line right after a "[" line, with its comment line, both in the
  // component section. A block cut short by the end of the file or by the net section has none.
  bool isDesignatorLine(qsizetype j) const;
  // Every designator line, in file order.
  std::vector<qsizetype> designatorLines() const;
  // Replaces the text of line j; the line keeps its own line end. A text holding a line end is
  // refused with NetlistError.
  void replaceLine(qsizetype j, const QString& text);

  // The design side of Compare: the positions 0, 8, 16, ... up to and including lineCount(), one
  // item per position. "[" gives the next three lines, "(" ends the walk, any other line an empty
  // item. It expects eight-line blocks from line 0 on, as the files of these programs have them.
  std::vector<NetlistPart> stepWalk() const;
  // The duplicate listing's reading: every "[" line before the first "(" line gives the next three
  // lines as one part, whatever they hold; other lines are passed over.
  std::vector<NetlistPart> bracketScan() const;

  // The file's bytes as they would be written.
  QByteArray bytes() const;
  // Writes the lines back over PATH through the shared atomic write; throws NetlistError naming
  // the file, which is then left as it was.
  void write(const QString& path) const;

 private:
  QString joined() const;
  // Line j as read, without its line end.
  QStringView originalLine(qsizetype j) const;

  // The file's text as read; line j with its line end is text_[starts_[j], starts_[j + 1]). Lines
  // replaced since have an entry in replacements_, found through replacedAt_ (empty while none).
  QString text_;
  std::vector<qsizetype> starts_{0};
  std::vector<int> replacedAt_;
  std::vector<QString> replacements_;
  TextEncoding encoding_ = TextEncoding::Utf8;
  bool keepsBytes_ = true;
  qsizetype netSectionStart_ = 0;
};

}  // namespace partwright::handover
