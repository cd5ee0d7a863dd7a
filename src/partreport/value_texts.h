#pragma once

#include <QString>

namespace partwright::partreport {

// The rules of the part report for value texts such as 4K7, 10uF/16V, 104 or "?". A text is cut at
// its first "/": the head before it is the value, the suffix from it on (a rating, a tolerance) is
// never interpreted. Positions and lengths count UTF-16 units; only ASCII letters change case.

// The head of a value text: the text before its first "/", or the whole text.
QString valueHead(const QString& valueText);
// The suffix of a value text: from its first "/" to its end, the "/" included; "" without "/".
QString valueSuffix(const QString& valueText);

// Whether the head of VALUETEXT is a value of the unit kind "R" (ohm), "C" (farad), "H" (henry)
// or "A" (ampere). An empty head and a lone "?" are valid for any kind.
bool isValidValueText(const QString& valueText, const QString& unitKind);

// The number of a head in base units, between 0 and 1E20. A unit letter stands where a decimal
// point would and carries the multiplier (4K7 = 4700); a head without unit letters is read in
// BARENUMBERUNIT at depth 0, with three-digit codes (104 = 10 x 10^4). At depth 0 a head without
// unit letters that reads as no number throws ValueConversionError ("Type mismatch", or
// "Overflow" beyond the range of a double); so does a product beyond that range at any depth.
double parseValueText(const QString& head, int depth, double bareNumberUnit);

// The unit letters of the head in their normal case (4k7 -> 4K7, 10UF -> 10uF); the suffix stays.
QString normalizeUnitLetters(const QString& valueText);

// "No" when TRUEVALUE writes VALUETEXT unchanged but for one added unit letter R, H, A or F
// (suffix or not), "Yes" for any other difference.
QString valueChangedFlag(const QString& valueText, const QString& trueValue);

}  // namespace partwright::partreport
