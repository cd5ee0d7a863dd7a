#pragma once

#include "builtin/sheets/engine/cell_format.h"

#include <QString>

#include <optional>

namespace partwright::builtin::sheets::xlsx_codes {

// How the engine's format numbers and the package format's names stand for each other; the
// reader and the writer share one table each way so a round trip keeps what it can.

// "RRGGBB" <-> red + 256*green + 65536*blue.
std::optional<int> colorFromHex(const QString& rrggbb);
QString hexFromColor(int color);
// 0xRRGGBB, as libxlsxwriter takes colours.
int rgbFromColor(int color);

// "thin", "medium", "dashed", ... -> line style and weight (the spreadsheet's codes).
BorderLine borderFromName(const QString& style, int color);
// The package name of a line; "thin" for line styles the file format has no name for.
QString borderName(const BorderLine& line);

// "left", "center", ... <-> automation::sheets::align codes.
int horizontalFromName(const QString& name);
int verticalFromName(const QString& name);
QString horizontalName(int code);  // empty for general
QString verticalName(int code);    // empty for bottom

// The format code the file stores: the engine's General is the file's General.
bool isGeneral(const QString& numberFormat);

}  // namespace partwright::builtin::sheets::xlsx_codes
