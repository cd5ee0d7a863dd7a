#pragma once

#include "common/value.h"

#include <memory>
#include <vector>

namespace partwright::automation::sheets {

class Range;

// Application.WorksheetFunction: the worksheet functions the commands call from code.
class WorksheetFunction {
 public:
  virtual ~WorksheetFunction() = default;

  // The largest number; texts, booleans and empty cells are skipped; 0 when there is no number.
  virtual double max(const std::vector<Value>& values) = 0;
  virtual double max(const ValueTable& values) = 0;
  virtual double max(const std::shared_ptr<Range>& range) = 0;
  // A one-dimensional array (a list) becomes one column of n rows; a table is mirrored.
  virtual ValueTable transpose(const std::vector<Value>& values) = 0;
  virtual ValueTable transpose(const ValueTable& values) = 0;
};

}  // namespace partwright::automation::sheets
