#pragma once

#include "automation/pads_program.h"
#include "command/command_context.h"

#include <QString>

namespace partwright::handover {

struct LocateRequest {
  automation::PadsProgram program;  // Logic or Layout
  QString name;
  QString layerShow;    // "Only" shows the part's layer alone (PADS Layout)
  QString zoomPercent;  // the scale box of the Layout zoom rule
  // No message: a part or a design the tool lacks is passed over and the remaining steps run
  // (a tool without a design does nothing further). The BOM editor locates this way.
  bool quiet = false;
  // PADS Layout: the jumper of that name is selected as well (a designator names either).
  bool withJumper = false;
};

struct LocateResult {
  // False only when it stopped at one of its two messages.
  bool ranToEnd = true;
  // The part line of the part found, or empty.
  QString partLine;
};

// Selects one part by name in the running PADS Logic or PADS Layout and brings it into view. A
// board without the part answers "请选择Logic软件", a schematic program without a document
// "请选择Layout软件"; a program that is not running does nothing and says nothing.
LocateResult locatePart(command::CommandContext& ctx, const LocateRequest& request);

}  // namespace partwright::handover
