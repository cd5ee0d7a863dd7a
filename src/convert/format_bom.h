#pragma once

#include "command/command_context.h"
#include "handover/tool_state.h"

#include <optional>

namespace partwright::convert {

// "Format BOM" with "Excel": reflows the BOM on the first sheet of the active workbook into a new
// first sheet "Special BOM", N designators a row, N asked for (5 to 20). Only an accepted answer
// is kept in RefColumnsPerLine.
void FormatBOM(command::CommandContext& ctx, handover::ToolState& tool);

// N for this run from the answer to the question: an accepted answer (5 to 20), a refused number
// as it is (the run then stops without keeping it), or, for an answer that is no number
// (Cancel included), the N kept from an earlier run.
int specialBomColumnsFor(const std::optional<QString>& answer, int kept);

}  // namespace partwright::convert
