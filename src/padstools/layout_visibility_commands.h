#pragma once

#include "command/command_context.h"

#include <QString>

#include <optional>

namespace partwright::padstools {

// What the panel passes to Layers of the board for one of its layer boxes: a layer number
// (1 to 4) or a layer name.
struct LayerKey {
  std::optional<int> number;
  QString name;
};

// Shows (VALUE 1) or hides (0) the layer of KEY in the running PADS Layout; nothing when none runs
// or the board has no such layer.
void sendLayerVisibility(command::CommandContext& ctx, const LayerKey& key, int value);

// SetVisibility(CODE, VALUE) in the running PADS Layout; nothing when none runs.
void sendObjectVisibility(command::CommandContext& ctx, int code, int value);

// "Information": the board's name, unit, grid and counts in one message.
void showLayoutInformation(command::CommandContext& ctx);

// The name of a display unit: "Current", "DataBase", "Mil", "Inch", "MM", or the number itself.
QString unitName(int unit);

}  // namespace partwright::padstools
