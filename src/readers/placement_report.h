#pragma once

#include "common/value.h"

#include <QString>

#include <vector>

namespace partwright::readers {

// Line 1 of both placement files: "Bill Of Materials for " DOCUMENT " on  " DATE.
QString placementReportTitle(const QString& documentName, const QString& date);

// The cells of ROWS (13 columns) as text, row by row, 13 to a row: what both files show.
std::vector<QString> placementCells(const ValueTable& rows);

// report.txt: the title, the 13 column names and one line per row of CELLS, each of the first 12
// cells followed by blanks up to WIDTH + 1 characters (none when the cell is that long already),
// the 13th by nothing. Every line ends with CR LF.
QString placementReportText(const QString& title, const std::vector<QString>& cells, int width);

// report.csv: the title, the 13 column names joined by commas and one line per row of CELLS, each
// cell in double quotes (a quote inside doubled) and joined by commas. Every line ends with CR LF.
QString placementReportCsv(const QString& title, const std::vector<QString>& cells);

}  // namespace partwright::readers
