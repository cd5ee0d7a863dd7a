#pragma once

#include "ui/command_context.h"

namespace partwright::compare {

// "Add Value": after a warning, fills the attribute "Value" of every part of the design open in
// PADS Layout (from "Comment") or PADS Logic (from "Part_Type"), by the word the source list
// contains.
void addValueCommand(ui::CommandContext& ctx);

}  // namespace partwright::compare
