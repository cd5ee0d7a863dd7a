/*
 * Finds the largest number and turns tables on their side for automation code. The max overloads
 * share takeMax, and the one for a range first reads the range into a table.
 */
#include "builtin/sheets/objects/sheets_worksheet_function.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/range.h"

#include <algorithm>
#include <optional>

namespace partwright::builtin::sheets {
namespace {

// An empty optional means that no number was seen yet. Starting from 0 instead would beat negative
// numbers: -5 and -2 must give -2. Values of other types are skipped.
void takeMax(std::optional<double>& best, const Value& value) {
  if (value.isNumber()) best = best ? std::max(*best, value.number()) : value.number();
}

}  // namespace

double SheetsWorksheetFunction::max(const std::vector<Value>& values) {
  std::optional<double> best;
  for (const Value& value : values) takeMax(best, value);
  // Without a single number the result is 0.
  return best.value_or(0);
}

double SheetsWorksheetFunction::max(const ValueTable& values) {
  std::optional<double> best;
  for (int r = 1; r <= values.rows(); ++r)
    for (int c = 1; c <= values.columns(); ++c) takeMax(best, values.at(r, c));
  return best.value_or(0);
}

double SheetsWorksheetFunction::max(const std::shared_ptr<automation::sheets::Range>& range) {
  if (!range)
    throw automation::AutomationError(automation::ErrorCode::ObjectNotSet,
                                      QStringLiteral("Object variable not set"));
  return max(range->valueTable());
}

ValueTable SheetsWorksheetFunction::transpose(const std::vector<Value>& values) {
  // A flat list counts as one row, so three values become 3 rows by 1 column.
  ValueTable table(static_cast<int>(values.size()), 1);
  for (size_t i = 0; i < values.size(); ++i) table.at(static_cast<int>(i) + 1, 1) = values[i];
  return table;
}

ValueTable SheetsWorksheetFunction::transpose(const ValueTable& values) {
  // The sizes are swapped: a table of 2 by 3 becomes 3 by 2, and the value at (1, 3) goes to (3,
  // 1).
  ValueTable table(values.columns(), values.rows());
  for (int r = 1; r <= values.rows(); ++r)
    for (int c = 1; c <= values.columns(); ++c) table.at(c, r) = values.at(r, c);
  return table;
}

}  // namespace partwright::builtin::sheets
