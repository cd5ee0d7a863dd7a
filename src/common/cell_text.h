#pragma once

#include "common/value.h"

#include <QString>

namespace partwright {

// A cell's value as text, the way the commands compare, join and write cells: numbers in the
// program's number form, booleans as "True"/"False", an empty cell as the empty text.
QString cellText(const Value& value);

}  // namespace partwright
