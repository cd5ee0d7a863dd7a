#include "readers/placement_report.h"

#include "common/number_to_text.h"

#include <QStringList>

#include <algorithm>
#include <array>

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

QString cellText(const Value& cell) {
  switch (cell.type()) {
    case Value::Type::Text:
      return cell.text();
    case Value::Type::Number:
      return numberToText(cell.number());
    case Value::Type::Bool:
      return cell.boolean() ? QStringLiteral("True") : QStringLiteral("False");
    case Value::Type::Empty:
      break;
  }
  return {};
}

// One fixed-width line: a cell longer than the column is followed by no blank at all.
QString paddedLine(const std::array<QString, kColumns>& cells, int width) {
  QString line;
  for (int c = 0; c < kColumns; ++c) {
    line += cells[static_cast<std::size_t>(c)];
    if (c + 1 < kColumns) {
      const qsizetype pad =
          std::max<qsizetype>(0, width + 1 - cells[static_cast<std::size_t>(c)].size());
      line += QString(pad, u' ');
    }
  }
  return line + kLineEnd;
}

std::array<QString, kColumns> rowTexts(const ValueTable& rows, int row) {
  std::array<QString, kColumns> cells;
  for (int c = 1; c <= kColumns && c <= rows.columns(); ++c) {
    cells[static_cast<std::size_t>(c - 1)] = cellText(rows.at(row, c));
  }
  return cells;
}

QString quoted(const QString& cell) {
  QString escaped = cell;
  escaped.replace(u'"', QStringLiteral("\"\""));
  return u'"' + escaped + u'"';
}

}  // namespace

QString placementReportTitle(const QString& documentName, const QString& date) {
  return QStringLiteral("Bill Of Materials for ") + documentName + QStringLiteral(" on  ") + date;
}

QString placementReportText(const QString& title, const ValueTable& rows, int width) {
  QString text = title + kLineEnd + paddedLine(columnNames(), width);
  for (int r = 1; r <= rows.rows(); ++r) text += paddedLine(rowTexts(rows, r), width);
  return text;
}

QString placementReportCsv(const QString& title, const ValueTable& rows) {
  QStringList names(columnNames().begin(), columnNames().end());
  QString text = title + kLineEnd + names.join(u',') + kLineEnd;
  for (int r = 1; r <= rows.rows(); ++r) {
    QStringList cells;
    for (const QString& cell : rowTexts(rows, r)) cells << quoted(cell);
    text += cells.join(u',') + kLineEnd;
  }
  return text;
}

}  // namespace partwright::readers
