#pragma once

#include "partreport/report_class.h"
#include "partreport/sort_key.h"

#include <QString>

#include <optional>

namespace partwright::partreport {

// A value-class part whose value the report keeps in its class.
struct TrueValue {
  QString valueText;  // the value text with its unit letters in normal case
  QString text;       // the true value in the class's display units, suffix appended
  QString suffix;     // from the first "/" on, as read
  SortKey key;        // the number; for capacitors its 13-decimal text
};

// The true value of a part of one of the five value classes. No value when the part falls back
// to "Unkowns": a text that is no value of the class's kind, or a number at or above the class's
// limit. Throws ValueConversionError for a valid text that reads as no number ("1.2.3").
std::optional<TrueValue> makeTrueValue(const QString& valueText, ReportClass reportClass);

}  // namespace partwright::partreport
