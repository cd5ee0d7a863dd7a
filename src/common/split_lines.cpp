/*
 * Scans a text once for line ends and cuts it there; splitLines runs the same scan and drops the
 * ends.
 */
#include "common/split_lines.h"

namespace partwright {

QList<TextLine> splitLinesKeepingEnds(const QString& text) {
  QList<TextLine> lines;
  qsizetype start = 0;
  qsizetype pos = 0;
  while (pos < text.size()) {
    const QChar c = text[pos];
    if (c != u'\r' && c != u'\n') {
      ++pos;
      continue;
    }
    // CR LF counts as one end of length 2, so "a\r\nb" gets no empty line between a and b.
    const qsizetype endLength =
        c == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n' ? 2 : 1;
    lines.append({text.mid(start, pos - start), text.mid(pos, endLength)});
    pos += endLength;
    start = pos;
  }
  if (start < text.size()) lines.append({text.mid(start), QString()});
  return lines;
}

QStringList splitLines(const QString& text) {
  QStringList lines;
  for (TextLine& line : splitLinesKeepingEnds(text)) lines.append(std::move(line.text));
  return lines;
}

}  // namespace partwright
