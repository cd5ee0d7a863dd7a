/*
 * Attaches the spreadsheet program, then PADS, and hands back the open design only when it has
 * components. Each early exit marks the conversion as skipped before it returns nothing, so a
 * caller can simply return.
 */
#include "readers/design_for_create.h"

#include "command/command_context.h"
#include "command/pads_attachment.h"
#include "command/spreadsheet_attachment.h"
#include "handover/tool_state.h"
#include "ui/prompts.h"

namespace partwright::readers {

std::optional<OpenDesign> designForCreate(command::CommandContext& ctx, handover::ToolState& tool,
                                          automation::PadsProgram program) {
  tool.spreadsheetApp = command::attachSpreadsheet(ctx, command::AttachMode::CreateIfMissing);
  if (!tool.spreadsheetApp) {
    tool.skipConversion();
    return std::nullopt;
  }
  const command::PadsAttachment pads = command::attachPadsForCreate(ctx, program);
  // Without a question the path already in the tool state stays.
  if (pads.askedForDesign) tool.openedDesignPath = pads.designPath;
  if (pads.cancelled) {
    tool.skipConversion();
    return std::nullopt;
  }
  OpenDesign design = openDesignOf(pads.app);
  // Stored before the check, so an empty design leaves 0 here.
  tool.partCount = design.componentCount;
  if (design.componentCount == 0) {
    ctx.prompts.inform(QStringLiteral("No Components Export!!!"));
    tool.skipConversion();
    return std::nullopt;
  }
  return design;
}

}  // namespace partwright::readers
