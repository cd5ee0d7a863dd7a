#pragma once

#include "common/value.h"

#include <QString>

namespace partwright::builtin::sheets {

// A cell's value as the sheet shows it under a number format (English form): General (up to 15
// significant digits, no trailing zeros), "@", fixed decimals such as "0", "0.000", "#,##0.00",
// percentages ("0%", "0.00%") and one-digit fractions ("# ?/?"). Other formats show as General.
QString displayText(const Value& value, const QString& numberFormat);

// The General form of a number.
QString generalNumberText(double number);
// Whether displayText shows numbers in NUMBERFORMAT in their General form.
bool showsGeneralForm(const QString& numberFormat);

// The localised name of a number format as NumberFormatLocal reads and takes it.
QString localNumberFormat(const QString& numberFormat);
QString numberFormatFromLocal(const QString& localFormat);

}  // namespace partwright::builtin::sheets
