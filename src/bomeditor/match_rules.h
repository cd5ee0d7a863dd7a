#pragma once

#include <QString>

namespace partwright::bomeditor {

// The wildcard test every match of the BOM editor shares: the whole TEXT against PATTERN, with
// "*", "?", "#" and "[list]" as the common wildcard rule has them; case matters. A pattern that
// cannot be tested (a "[" without its "]", a descending range) fits no text: a typo in a search
// must not turn every database row into a candidate.
bool WildcardMatch(const QString& text, const QString& pattern);

// The unit symbols of a database specification as the tests read them: every "Ω" (U+03A9)
// becomes "R"; only when there is none, every "μ" (U+03BC) becomes "U".
QString FoldUnitSymbols(const QString& text);

// The first of "0402", "0603", "0805" and "1206" (in this order) that occurs in NAME, or
// FALLBACK when none does.
QString PickPackageCode(const QString& name, const QString& fallback);

// The quote of a line after a database entry was written into it: PRICE times QUANTITY when
// both are plain decimal numbers (blanks at either end allowed), in the program's number form;
// otherwise the former QUOTE.
QString ComputeLineQuote(const QString& price, const QString& quantity, const QString& quote);

// TEXT without the blanks (spaces only) at both ends, or at its end only.
QString trimBlanks(const QString& text);
QString trimTrailingBlanks(const QString& text);

}  // namespace partwright::bomeditor
