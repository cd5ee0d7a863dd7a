#include "builtin/sheets/files/csv_parser.h"

namespace partwright::builtin::sheets {

namespace {

bool isLineEnd(QChar c) { return c == u'\n' || c == u'\r'; }

// Reads one field starting at `pos`, leaving `pos` on the comma or line end after it (or at the
// end of the text).
QString readField(const QString& text, qsizetype& pos) {
  const qsizetype size = text.size();
  QString field;
  if (pos < size && text[pos] == u'"') {
    ++pos;
    while (pos < size) {
      const QChar c = text[pos];
      if (c == u'"') {
        if (pos + 1 < size && text[pos + 1] == u'"') {
          field += u'"';
          pos += 2;
          continue;
        }
        ++pos;
        break;
      }
      field += c;
      ++pos;
    }
  }
  // Text after a closing quote belongs to the same field, as spreadsheet programs read it.
  const qsizetype start = pos;
  while (pos < size && text[pos] != u',' && !isLineEnd(text[pos])) ++pos;
  field += QStringView(text).mid(start, pos - start);
  return field;
}

}  // namespace

std::vector<QStringList> CsvParser::parse(const QString& text) {
  std::vector<QStringList> records;
  const qsizetype size = text.size();
  qsizetype pos = 0;
  while (pos < size) {
    QStringList record;
    for (;;) {
      record.append(readField(text, pos));
      if (pos < size && text[pos] == u',') {
        ++pos;
        continue;
      }
      break;
    }
    if (pos < size && text[pos] == u'\r') {
      ++pos;
      if (pos < size && text[pos] == u'\n') ++pos;
    } else if (pos < size && text[pos] == u'\n') {
      ++pos;
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace partwright::builtin::sheets
