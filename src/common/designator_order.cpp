/*
 * Walks two texts in step, taking digit runs as whole numbers and other characters one at a time,
 * until the first difference decides. Texts without such a difference are settled by what is left
 * over, then by their spelling.
 */
#include "common/designator_order.h"

namespace partwright {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype digitRunEnd(const QString& text, qsizetype pos) {
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  return pos;
}

// Compares the digit runs a[aBegin, aEnd) and b[bBegin, bEnd) by value.
int compareDigitRuns(const QString& a, qsizetype aBegin, qsizetype aEnd, const QString& b,
                     qsizetype bBegin, qsizetype bEnd) {
  while (aBegin < aEnd - 1 && a[aBegin] == u'0') ++aBegin;
  while (bBegin < bEnd - 1 && b[bBegin] == u'0') ++bBegin;
  // Without leading zeros the longer run is the larger number, so 10 beats 9 with no conversion
  // that could overflow.
  if (aEnd - aBegin != bEnd - bBegin) return aEnd - aBegin < bEnd - bBegin ? -1 : 1;
  for (; aBegin < aEnd; ++aBegin, ++bBegin) {
    if (a[aBegin] != b[bBegin]) return a[aBegin] < b[bBegin] ? -1 : 1;
  }
  return 0;
}

}  // namespace

int compareDesignators(const QString& a, const QString& b) {
  qsizetype i = 0;
  qsizetype j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      const qsizetype aEnd = digitRunEnd(a, i);
      const qsizetype bEnd = digitRunEnd(b, j);
      if (const int order = compareDigitRuns(a, i, aEnd, b, j, bEnd); order != 0) return order;
      i = aEnd;
      j = bEnd;
    } else if (a[i] != b[j]) {
      return a[i] < b[j] ? -1 : 1;
    } else {
      ++i;
      ++j;
    }
  }
  if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
  // Only leading zeros can still differ here: R01 and R1 tied above, and R01 goes first because
  // '0' is below '1'.
  return QString::compare(a, b, Qt::CaseSensitive) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace partwright
