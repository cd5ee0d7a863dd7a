/*
 * Declares a stateless object whose overloads take a list, a table or, for max, a range.
 */
#pragma once

#include "automation/spreadsheet/worksheet_function.h"

namespace partwright::builtin::sheets {

// The engine's WorksheetFunction (Max and Transpose).
class SheetsWorksheetFunction final : public automation::sheets::WorksheetFunction {
 public:
  // Values that are not numbers do not count; without any number the result is 0.
  double max(const std::vector<Value>& values) override;
  double max(const ValueTable& values) override;
  // A null range throws ObjectNotSet.
  double max(const std::shared_ptr<automation::sheets::Range>& range) override;
  ValueTable transpose(const std::vector<Value>& values) override;
  ValueTable transpose(const ValueTable& values) override;
};

}  // namespace partwright::builtin::sheets
