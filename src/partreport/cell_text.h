#pragma once

#include "common/value.h"

#include <QString>

namespace partwright::partreport {

// A cell's value as the report reads it as text: a number as the program writes numbers, an
// empty cell as the empty text, a boolean as "True" / "False".
QString cellText(const Value& value);

}  // namespace partwright::partreport
