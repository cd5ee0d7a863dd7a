#pragma once

#include "partreport/build_part_report.h"
#include "ui/command_context.h"

namespace partwright::app {

// "Format BOM" with "Part SMT" or "Part Layer" in the source list: the part report by SMD flag
// or by layer. Returns false, doing nothing, for any other source text.
bool runPartReportEntry(ui::CommandContext& ctx, const partreport::ProgramStatusText& status);

}  // namespace partwright::app
