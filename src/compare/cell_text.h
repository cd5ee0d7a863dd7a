#pragma once

#include "common/value.h"

#include <QString>

namespace partwright::compare {

// A cell as the text written into a design or a netlist: numbers in the program's number form,
// booleans as "True"/"False", an empty cell as the empty text.
QString cellText(const Value& value);

}  // namespace partwright::compare
