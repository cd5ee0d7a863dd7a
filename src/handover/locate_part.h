#pragma once

#include "automation/pads_program.h"
#include "command/command_context.h"

#include <QString>

namespace partwright::automation::pads {
class Component;
}

namespace partwright::handover {

// A part's value as the tools show it: its attribute "Value" in upper case, or "Nothing" when
// the part has no such attribute.
QString displayValue(automation::pads::Component& part);

// The line that names a located part: its name, two blanks, its decal, two blanks, its display
// value.
QString partLine(automation::pads::Component& part, const QString& decal);

// The zoom ratio a box holds: the number its text begins with, blanks, tabs and line feeds left
// out wherever they stand; 0 when it begins with no number.
double zoomRatio(const QString& ratioText);

// Locates the part DESIGNATOR in the active design of the running PADS Logic or PADS Layout
// (TOOL), never starting it. The selection is cleared first, the part is selected and brought
// into view: in PADS Layout the part or the jumper of that name, zoomed to the selection and
// scaled by the view's zoom x 0.001 x RATIO_TEXT's ratio; in PADS Logic the sheet of its first
// gate is shown, the view set on the gate, and the view zoomed to the part by LogicZoomMacro.
// Every step that fails is passed over, so a part the design lacks leaves nothing selected.
// Returns the part's line, or the empty text when the tool does not run or the part is missing.
QString LocatePart(command::CommandContext& ctx, automation::PadsProgram tool,
                   const QString& designator, const QString& ratioText = QString());

}  // namespace partwright::handover
