#pragma once

#include "common/value.h"

#include <QString>

#include <optional>

namespace partwright::convert {

// One row of a part list as the value rule sees it: the working cells and the same row of the
// as-read copy, against which the change marks are decided.
struct ValueRuleRow {
  Value value;
  Value footprint;
  Value designator;
  Value readValue;
  Value readFootprint;
};

// What the rule writes back into the row. The marks are only ever set by the rule, never
// cleared: the caller writes "YES" where they are true and leaves the cell alone otherwise.
struct ValueRuleResult {
  std::optional<QString> value;   // the rewritten value; none when the cell keeps what it held
  QString footprint;              // always rewritten: package rules, then upper case
  bool valueChanged = false;      // V-Change
  bool footprintChanged = false;  // D-Change
  QString sort1;                  // the value in base units; empty when not recognised
  QString sort2;                  // voltage or power, else tolerance; empty when neither
};

// Normalises one row's footprint and value. rewriteValues is the setting ConvertPartAttribute
// being "是". The rule reads nothing but its arguments.
ValueRuleResult applyValueRule(const ValueRuleRow& row, bool rewriteValues);

}  // namespace partwright::convert
