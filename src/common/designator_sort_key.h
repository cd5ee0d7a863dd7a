#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace partwright {

// The natural designator order, one rule for both conversions. The key of a designator: the
// character codes of the upper-cased designator, two digits each, with prefix digits 1-9 before
// the first letter skipped, and zeros put in after the letters' codes for every character it is
// shorter than `longest` and for every skipped prefix digit. The key is a whole number; it is kept
// as its decimal digits without leading zeros (the empty text is 0), so that no length of
// designator loses digits. An empty designator has no key.
std::optional<std::string> designatorSortKey(const QString& designator, qsizetype longest);

// Orders two keys by the numbers they stand for: negative, 0 or positive.
int compareSortKeys(const std::string& a, const std::string& b);

// The keys of a whole list, where `longest` is the longest designator of the list, as dense
// ranks: 1 for the smallest key, equal keys equal ranks, 0 for a designator without key.
std::vector<int> designatorKeyRanks(const std::vector<QString>& designators);

}  // namespace partwright
