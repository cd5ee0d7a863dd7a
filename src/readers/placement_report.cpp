/*
 * Turns a table of placement rows into the text of two report files, one padded to fixed widths
 * and one comma-separated. The table is first flattened into one list of cell texts, which both
 * report functions take together with the title. Each of them works in two passes: it adds up the
 * exact length of the result, then writes the pieces into a buffer of that length. The two passes
 * must agree to the character, so a change to what is written needs the same change in the sum.
 */
#include "readers/placement_report.h"

#include "common/cell_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace partwright::readers {

namespace {

constexpr int kColumns = 13;
const QString kLineEnd = QStringLiteral("\r\n");

// Column 6 is "Part Type" whatever attribute was exported, and column 9 has no point.
const std::array<QString, kColumns>& columnNames() {
  static const std::array<QString, kColumns> names = {
      QStringLiteral("No."),  QStringLiteral("Value"),  QStringLiteral("PartDecal"),
      QStringLiteral("Qty"),  QStringLiteral("RefDes"), QStringLiteral("Part Type"),
      QStringLiteral("Pins"), QStringLiteral("layer"),  QStringLiteral("Orient"),
      QStringLiteral("X"),    QStringLiteral("Y"),      QStringLiteral("SMD"),
      QStringLiteral("Glued")};
  return names;
}

// Writes into a text made at its final length: a report of 100,000 rows is a few million
// characters, which appending piece by piece would copy and check over and over.
class TextBuffer {
 public:
  // The characters start out uninitialized, and at_ points into text_, which is declared first and
  // so already exists when data() is called.
  explicit TextBuffer(qsizetype length) : text_(length, Qt::Uninitialized), at_(text_.data()) {}
  void put(const QString& piece) {
    // Nothing checks for the end of the buffer here; the length given to the constructor has to
    // cover every piece.
    std::copy(piece.cbegin(), piece.cend(), at_);
    at_ += piece.size();
  }
  void put(QChar c) { *at_++ = c; }
  void blanks(qsizetype count) {
    std::fill(at_, at_ + count, QChar(u' '));
    at_ += count;
  }
  // The text is handed over at its full length, not cut at at_, so a sum that is too large would
  // leave uninitialized characters at its end.
  QString take() { return std::move(text_); }

 private:
  QString text_;
  QChar* at_;
};

// The blanks after a cell of a fixed-width line: none when the cell fills the column already.
qsizetype padAfter(const QString& cell, int column, int width) {
  // With a width of 10, "R1" gets 10 + 1 - 2 = 9 blanks and fills 11 characters; a cell of 11 or
  // more gets none.
  return column + 1 < kColumns ? std::max<qsizetype>(0, width + 1 - cell.size()) : 0;
}

qsizetype paddedLength(const QString* cells, int width) {
  qsizetype length = kLineEnd.size();
  for (int c = 0; c < kColumns; ++c) length += cells[c].size() + padAfter(cells[c], c, width);
  return length;
}

void putPaddedLine(TextBuffer& text, const QString* cells, int width) {
  for (int c = 0; c < kColumns; ++c) {
    text.put(cells[c]);
    text.blanks(padAfter(cells[c], c, width));
  }
  text.put(kLineEnd);
}

// The 2 is for the enclosing quotes: 5" has 2 characters, one of them a quote, and takes 2 + 1 + 2
// = 5.
qsizetype quotedLength(const QString& cell) { return cell.size() + cell.count(u'"') + 2; }

void putQuoted(TextBuffer& text, const QString& cell) {
  text.put(u'"');
  for (QChar c : cell) {
    if (c == u'"') text.put(c);
    text.put(c);
  }
  text.put(u'"');
}

}  // namespace

QString placementReportTitle(const QString& documentName, const QString& date) {
  return QStringLiteral("Bill Of Materials for ") + documentName + QStringLiteral(" on  ") + date;
}

std::vector<QString> placementCells(const ValueTable& rows) {
  std::vector<QString> texts(static_cast<std::size_t>(rows.rows()) * kColumns);
  // A narrower table leaves its missing columns as empty texts, and columns past the 13th are
  // dropped.
  const int columns = std::min(rows.columns(), kColumns);
  for (int r = 1; r <= rows.rows(); ++r) {
    for (int c = 1; c <= columns; ++c) {
      // The table counts from 1 and the list from 0, so row 2, column 3 lands at 1 * 13 + 2 = 15.
      texts[static_cast<std::size_t>(r - 1) * kColumns + static_cast<std::size_t>(c - 1)] =
          cellText(rows.at(r, c));
    }
  }
  return texts;
}

QString placementReportText(const QString& title, const std::vector<QString>& cells, int width) {
  qsizetype length = title.size() + kLineEnd.size() + paddedLength(columnNames().data(), width);
  // The size of the list must be a multiple of 13, since a whole row is read from each start.
  for (std::size_t at = 0; at < cells.size(); at += kColumns) {
    length += paddedLength(&cells[at], width);
  }
  TextBuffer text(length);
  text.put(title);
  text.put(kLineEnd);
  putPaddedLine(text, columnNames().data(), width);
  for (std::size_t at = 0; at < cells.size(); at += kColumns)
    putPaddedLine(text, &cells[at], width);
  return text.take();
}

QString placementReportCsv(const QString& title, const std::vector<QString>& cells) {
  // The title and the heading take one line end each, and the 13 unquoted names are joined by 12
  // commas.
  qsizetype length = title.size() + 2 * kLineEnd.size() + kColumns - 1;
  for (const QString& name : columnNames()) length += name.size();
  for (std::size_t at = 0; at < cells.size(); at += kColumns) {
    length += kColumns - 1 + kLineEnd.size();
    for (int c = 0; c < kColumns; ++c)
      length += quotedLength(cells[at + static_cast<std::size_t>(c)]);
  }
  TextBuffer text(length);
  text.put(title);
  text.put(kLineEnd);
  for (int c = 0; c < kColumns; ++c) {
    if (c > 0) text.put(u',');
    text.put(columnNames()[static_cast<std::size_t>(c)]);
  }
  text.put(kLineEnd);
  for (std::size_t at = 0; at < cells.size(); at += kColumns) {
    for (int c = 0; c < kColumns; ++c) {
      if (c > 0) text.put(u',');
      putQuoted(text, cells[at + static_cast<std::size_t>(c)]);
    }
    text.put(kLineEnd);
  }
  return text.take();
}

}  // namespace partwright::readers
