#pragma once

#include "command/command_context.h"

#include <array>

namespace partwright::padstools {

// The eight label items of a gate (Visibility(0..7)), 0 hidden and 1 shown.
using GateLabelItems = std::array<int, 8>;

// "确定": writes the items into every gate selected in PADS Logic, in box order.
void writeGateLabels(command::CommandContext& ctx, const GateLabelItems& items);

// "Hide" (DISPLAY 0) and "Show" (1): the first "Ref.Des." or "Value" label of every part of the
// board in PADS Layout, as the user chooses.
void setPartLabelDisplay(command::CommandContext& ctx, int display);

// "Align": places the chosen label of each selected PADS Layout part by its centre.
void alignPartLabels(command::CommandContext& ctx);

}  // namespace partwright::padstools
