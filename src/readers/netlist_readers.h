#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

namespace partwright::readers {

// The Create readers for netlist and part-list files, named as the source list names them.
void Protel99se(command::CommandContext& ctx,
                handover::ToolState& tool);  // Protel 99 SE / Altium Designer .net
void Protel(command::CommandContext& ctx, handover::ToolState& tool);   // OrCAD Protel2 .net
void Allegro(command::CommandContext& ctx, handover::ToolState& tool);  // OrCAD Allegro .net
void CadenceAllegro(command::CommandContext& ctx,
                    handover::ToolState& tool);  // Cadence Allegro part list .txt
void Mentor(command::CommandContext& ctx, handover::ToolState& tool);  // OrCAD Mentor EE .CMP
void PCAD(command::CommandContext& ctx, handover::ToolState& tool);    // OrCAD PCAD .net
void pads2k(command::CommandContext& ctx, handover::ToolState& tool);  // OrCAD PADS2K .asc

}  // namespace partwright::readers
