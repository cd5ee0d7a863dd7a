#pragma once

#include "automation/pads/pads_object.h"

namespace partwright::automation::pads {

// A board decal. Setting Selected to true selects every part that uses it; Selected reads true
// when all of them are selected.
class Decal : public PadsObject {};

}  // namespace partwright::automation::pads
