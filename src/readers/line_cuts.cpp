/*
 * Cuts fields out of a line by 1-based positions on top of Qt's 0-based calls: adding one turns
 * the -1 of a failed search into 0, which the before and after cuts use in their arithmetic.
 */
#include "readers/line_cuts.h"

namespace partwright::readers::cuts {

qsizetype first(const QString& line, QStringView x) { return line.indexOf(x) + 1; }

qsizetype last(const QString& line, QStringView x) { return line.lastIndexOf(x) + 1; }

QString beforeFirst(const QString& line, QStringView x) {
  // A miss gives 0 - 1 = -1, which must not reach QString::left: it returns the whole string for a
  // negative length.
  const qsizetype length = first(line, x) - 1;
  return length < 0 ? QString() : line.left(length);
}

QString afterLast(const QString& line, QStringView x) {
  return line.right(line.size() - last(line, x));
}

QString afterFirst(const QString& line, QStringView x) {
  return line.right(line.size() - first(line, x));
}

QString from(const QString& line, qsizetype start, qsizetype count) {
  // A negative count must stop here, since QString::mid would take -1 as everything up to the end.
  if (count <= 0 || start < 1 || start > line.size()) {
    return {};
  }
  return line.mid(start - 1, count);
}

QString trimBlanks(const QString& line) {
  qsizetype begin = 0;
  qsizetype end = line.size();
  while (begin < end && line.at(begin) == u' ') {
    ++begin;
  }
  while (end > begin && line.at(end - 1) == u' ') {
    --end;
  }
  return line.mid(begin, end - begin);
}

}  // namespace partwright::readers::cuts
