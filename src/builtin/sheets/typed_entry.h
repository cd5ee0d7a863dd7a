#pragma once

#include "common/value.h"

#include <QString>

#include <optional>

namespace partwright::builtin::sheets {

// The number a text stands for when it is a plain decimal number: optional blanks, an optional
// sign, digits with at most one decimal point (at least one digit), an optional exponent
// (e or E, optional sign, digits), optional blanks. None for every other text.
std::optional<double> plainDecimalNumber(const QString& text);

// What a cell stores when VALUE is entered into it: a text becomes a number when the cell's
// number format is not "@" (text) and the text is a plain decimal number; the empty text leaves
// the cell empty; all else is kept.
Value typedEntry(const Value& value, bool textFormat);

}  // namespace partwright::builtin::sheets
