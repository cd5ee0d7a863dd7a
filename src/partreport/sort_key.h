#pragma once

#include <QString>

#include <variant>

namespace partwright::partreport {

// The key a report line is sorted by: a number for resistors, inductors, ferrite beads and fuses;
// a text for every other class (the capacitors' 13-decimal text included).
using SortKey = std::variant<double, QString>;

// Negative, zero or positive. Numbers by value; texts by UTF-16 code unit, case included, a text
// before every longer text it begins. A class never holds both kinds.
int compareSortKeys(const SortKey& a, const SortKey& b);

}  // namespace partwright::partreport
