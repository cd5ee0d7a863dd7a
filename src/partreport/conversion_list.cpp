/*
 * Builds a fixed-width text list in memory and derives its file name from the design name. The
 * constructor lays down the title and column heads, each added line is padded to the same columns,
 * and writing joins everything gathered so far into one text. Writing does not clear the lines, so
 * a later write holds the earlier ones as well.
 */
#include "partreport/conversion_list.h"

#include "common/date_time_format.h"
#include "common/join_lines.h"
#include "common/write_text_file_atomically.h"
#include "partreport/value_texts.h"

namespace partwright::partreport {

namespace {

// An item followed by blanks up to its column's width; a longer item pushes the next one on.
QString padded(const QString& item, int width) {
  // Signed, so a longer item gives a negative count and is kept whole: 18 characters in a column
  // of 15 run straight into the next item.
  const qsizetype blanks = width - item.size();
  return blanks > 0 ? item + QString(blanks, u' ') : item;
}

// The columns start at offsets 0, 15, 35 and 55 as long as no item is too long; the last one is
// not padded.
QString line(const QString& part, const QString& value, const QString& trueValue,
             const QString& changed) {
  return padded(part, 15) + padded(value, 20) + padded(trueValue, 20) + changed;
}

bool isAsciiLetterOrDigit(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

QString withoutExtension(const QString& name) {
  const qsizetype dot = name.lastIndexOf(u'.');
  // Covers no dot (-1), a leading dot as in ".pcb" and a trailing dot, all of which leave the name
  // whole.
  if (dot <= 0 || dot == name.size() - 1) return name;
  for (qsizetype i = dot + 1; i < name.size(); ++i) {
    // "board.pcb" becomes "board", but "rev1.2 new" stays whole because of the blank after its
    // last dot.
    if (!isAsciiLetterOrDigit(name.at(i))) return name;
  }
  return name.left(dot);
}

QString withSafeCharacters(QString name) {
  for (QChar& c : name) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c)) {
      c = u'_';
    }
  }
  return name;
}

}  // namespace

QString conversionListFileName(const QString& designName) {
  // Without a separator both searches give -1, so the cut keeps the whole name. The folder part
  // must go before characters are replaced, or its separators would turn into "_": "jobs/main.pcb"
  // gives "main.rep".
  const qsizetype cut = std::max(designName.lastIndexOf(u'/'), designName.lastIndexOf(u'\\'));
  const QString base = withSafeCharacters(withoutExtension(designName.mid(cut + 1)));
  // Also reached when the name ends in a separator.
  if (base.isEmpty()) return QStringLiteral("default.rep");
  return base + QStringLiteral(".rep");
}

ConversionList::ConversionList(const QString& path, const QString& designName,
                               const QString& valueAttributeName, const QDateTime& now)
    : path_(path) {
  lines_ << QStringLiteral("Part List of Conversion for ") + designName + QStringLiteral(" on ") +
                formatDate(now.date()) + u' ' + formatTime(now.time());
  lines_ << QString();
  lines_ << line(QStringLiteral("Part"), valueAttributeName, QStringLiteral("TrueValue"),
                 QStringLiteral("Changed"));
  lines_ << QString(60, u'-');
}

void ConversionList::addLine(const QString& designator, const QString& valueText,
                             const QString& trueValue) {
  lines_ << line(designator, valueText, trueValue, valueChangedFlag(valueText, trueValue));
}

QString ConversionList::text() const { return joinLinesCrLf(lines_); }

void ConversionList::write() const { writeTextFileAtomically(path_, text()); }

}  // namespace partwright::partreport
