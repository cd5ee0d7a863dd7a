#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace partwright::builtin::sheets {

// One border line of a cell. lineStyle 0 means no line; other numbers are the spreadsheet's
// line-style codes (1 continuous, -4115 dash, ..., and whatever a caller passed, such as 9).
struct BorderLine {
  int lineStyle = 0;
  int weight = 2;  // 1 hairline, 2 thin, -4138 medium, 4 thick
  int color = 0;   // red + 256*green + 65536*blue

  bool present() const { return lineStyle != 0; }
  friend bool operator==(const BorderLine&, const BorderLine&) = default;
};

struct CellBorders {
  BorderLine left, top, right, bottom;
  friend bool operator==(const CellBorders&, const CellBorders&) = default;
};

// Everything a cell shows besides its value. Number formats are kept in the spreadsheet's
// English form ("General", "@", "0.000", "# ?/?"); the localised "G/通用格式" is "General".
struct CellFormat {
  static constexpr int NoFill = -1;

  QString numberFormat = QStringLiteral("General");
  QString fontName = QStringLiteral("Calibri");
  double fontSize = 11;
  bool bold = false;
  int fontColor = 0;
  int fillColor = NoFill;         // red + 256*green + 65536*blue, or NoFill
  int horizontalAlignment = 1;    // automation::sheets::align codes; 1 general
  int verticalAlignment = -4107;  // bottom
  bool wrapText = false;
  CellBorders borders;

  bool isText() const { return numberFormat == QStringLiteral("@"); }
  friend bool operator==(const CellFormat&, const CellFormat&) = default;
};

size_t hashCellFormat(const CellFormat& format);

}  // namespace partwright::builtin::sheets
