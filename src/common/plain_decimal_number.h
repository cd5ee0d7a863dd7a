#pragma once

#include <QString>

#include <optional>

namespace partwright {

// The number a text stands for when it is a plain decimal number: optional blanks, an optional
// sign, digits with at most one decimal point (at least one digit), an optional exponent
// (e or E, optional sign, digits), optional blanks. None for every other text. This is the rule
// by which a spreadsheet cell of General format turns an entered text into a number.
std::optional<double> plainDecimalNumber(const QString& text);

}  // namespace partwright
