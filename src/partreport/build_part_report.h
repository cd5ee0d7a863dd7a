#pragma once

#include "partreport/grouping_mode.h"
#include "partreport/program_status_text.h"

namespace partwright::command {
struct CommandContext;
}

namespace partwright::partreport {

// The part report of the board open in PADS Layout: the placement list on sheet 2 of a new
// workbook, the report sheet on its sheet 1 (in one pass, or split into one block per pass key
// of MODE) and the conversion list in the program's own folder, shown in the text viewer.
// It ends without a message when PADS Layout is not running, a question is answered neither Yes
// nor No, or the board has no components. Once the conversion list is begun, any failure shows
// its description under "Error Running Excel" and ends the run, the list kept with the lines so
// far and the status text cleared.
void BuildPartReport(command::CommandContext& ctx, const GroupingMode& mode,
                     const ProgramStatusText& status);

}  // namespace partwright::partreport
