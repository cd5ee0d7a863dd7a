#pragma once

#include <QString>

namespace partwright {

// Whether the whole text fits the pattern. "*" stands for any run of characters (also none), "?"
// for any one character, "#" for one digit 0-9, "[list]" for one character of the list, where
// "a-z" is a range and a leading "!" negates the list. "[]" stands for no character at all.
// Inside a list "-" is literal at its start or end and "!" anywhere but first; "]" outside a list
// is literal. Comparison is exact (case matters), one UTF-16 unit per character.
// Throws WildcardPatternError for a "[" without "]" and for a descending range such as "[z-a]".
bool wildcardMatch(const QString& text, const QString& pattern);

// Whether wildcardMatch accepts the pattern (so it would not throw).
bool isValidWildcardPattern(const QString& pattern);

}  // namespace partwright
