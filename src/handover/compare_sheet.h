#pragma once

#include <QString>
#include <QStringList>

namespace partwright::handover {

// The sheet "Compare": the BOM side in B to D, the design side in F to H, item n in row n + 1.
// Compare fills and aligns it; Modify and the BOM editor read it back and mark it.
namespace compare_sheet {

inline constexpr int NumberColumn = 1;            // A "No."
inline constexpr int BomDesignatorColumn = 2;     // B "xls序号"
inline constexpr int BomFootprintColumn = 3;      // C "xls封装"
inline constexpr int BomValueColumn = 4;          // D "xls参数"
inline constexpr int DesignDesignatorColumn = 6;  // F "PCB序号"
inline constexpr int DesignFootprintColumn = 7;   // G "PCB封装"
inline constexpr int DesignValueColumn = 8;       // H "PCB参数"
inline constexpr int LastColumn = 8;
inline constexpr int FirstItemRow = 2;

// Colours as the spreadsheet takes them: red + 256 * green + 65536 * blue.
inline constexpr int rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
// Differences, lines on one side only and repeated designators.
inline constexpr int MarkColour = rgb(255, 100, 100);
inline constexpr int HeaderFill = rgb(220, 220, 220);
inline constexpr double HeaderFontSize = 9;

inline QString sheetName() { return QStringLiteral("Compare"); }
inline QString columns() { return QStringLiteral("A:H"); }
inline QStringList headers() {
  return {QStringLiteral("No."),
          QStringLiteral("xls序号"),
          QStringLiteral("xls封装"),
          QStringLiteral("xls参数"),
          QString(),
          QStringLiteral("PCB序号"),
          QStringLiteral("PCB封装"),
          QStringLiteral("PCB参数")};
}

}  // namespace compare_sheet

}  // namespace partwright::handover
