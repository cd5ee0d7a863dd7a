#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"
#include "readers/line_source.h"
#include "readers/netlist_entry.h"

#include <QString>

#include <vector>

namespace partwright::readers {

// What sets one netlist reader apart from the others: its file dialog and its line rule.
struct NetlistFormat {
  QString filter;
  QString title;
  std::vector<NetlistEntry> (*read)(LineSource& lines);
};

// The steps every netlist reader takes: attach to the spreadsheet program (starting it when none
// runs), ask for the file, ask the prefix-digit question, read the file's lines by the format's
// rule, write the raw part list into a new workbook and leave the counts for the conversion.
// A cancelled dialog, no spreadsheet program, a file that cannot be read (with a message naming
// the file) or a workbook that cannot be added (with a message) skips the conversion,
// and nothing else changes.
void runNetlistReader(command::CommandContext& ctx, handover::ToolState& tool,
                      const NetlistFormat& format);

}  // namespace partwright::readers
