#pragma once

#include "ui/command_context.h"

namespace partwright::readers {

// The Create readers for netlist and part-list files, named as the source list names them.
void Protel99se(ui::CommandContext& ctx);      // Protel 99 SE / Altium Designer .net
void Protel(ui::CommandContext& ctx);          // OrCAD Protel2 .net
void Allegro(ui::CommandContext& ctx);         // OrCAD Allegro .net
void CadenceAllegro(ui::CommandContext& ctx);  // Cadence Allegro part list .txt
void Mentor(ui::CommandContext& ctx);          // OrCAD Mentor EE .CMP
void PCAD(ui::CommandContext& ctx);            // OrCAD PCAD .net
void pads2k(ui::CommandContext& ctx);          // OrCAD PADS2K .asc

}  // namespace partwright::readers
