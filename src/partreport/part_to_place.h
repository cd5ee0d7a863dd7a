#pragma once

#include "partreport/report_class.h"
#include "partreport/sort_key.h"

#include <QString>

#include <optional>

namespace partwright::partreport {

// One taken part as it goes onto the report sheet.
struct PartToPlace {
  ReportClass reportClass;  // "Unkowns" for a value-class part whose value was refused
  SortKey key;
  QString valueText;  // normalised for a kept value-class part, else as read
  QString decal;      // after the decal-name rule
  QString designator;
  QString partId;
  // A kept value-class part only: its true value and its suffix.
  std::optional<QString> trueValue;
  QString suffix;
};

}  // namespace partwright::partreport
