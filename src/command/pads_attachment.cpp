#include "command/pads_attachment.h"

#include "automation/automation_error.h"
#include "automation/class_names.h"
#include "automation/desktop.h"
#include "automation/pads/application.h"
#include "command/spreadsheet_attachment.h"

namespace partwright::command {

namespace {

struct PadsDialog {
  QString className;
  QString filter;
  QString title;
};

PadsDialog dialogFor(automation::PadsProgram program) {
  if (program == automation::PadsProgram::Logic) {
    return {automation::padsLogicClassName(), QStringLiteral("文件类型(*.sch)|*.sch"),
            QStringLiteral("请选择将要打开的sch文件")};
  }
  // The Layout reader spells the class this way; the registry compares class names without case.
  return {automation::powerpcbClassName(), QStringLiteral("文件类型(*.pcb)|*.pcb"),
          QStringLiteral("请选择将要打开的pcb文件")};
}

bool hasOpenDesign(automation::pads::Application& app) {
  try {
    return app.activeDocument() != nullptr;
  } catch (const automation::AutomationError&) {
    // A program that cannot say is taken as it is: the reader then finds no components.
    return true;
  }
}

}  // namespace

PadsAttachment attachPadsForCreate(CommandContext& ctx, automation::PadsProgram program) {
  const PadsDialog dialog = dialogFor(program);
  PadsAttachment result;
  try {
    result.app = ctx.desktop.getPads(dialog.className);
  } catch (const automation::AutomationError& error) {
    if (!error.is(automation::ErrorCode::NotRunning)) return result;
  }
  // A program that runs with no design open (one started by an earlier run whose dialog was
  // cancelled) has nothing to read: the user is asked for the design as if none ran, and it
  // opens in that program rather than in a second one.
  if (result.app && hasOpenDesign(*result.app)) return result;

  if (!result.app) {
    result.started = true;
    try {
      result.app = ctx.desktop.createPads(dialog.className);
    } catch (const automation::AutomationError&) {
      // Skipped: with no program the reader finds no components.
    }
  }
  result.askedForDesign = true;
  result.designPath = chooseFile(ctx, dialog.filter, dialog.title);
  if (result.designPath.isEmpty()) {
    result.cancelled = true;
    return result;
  }
  if (!result.app) return result;
  try {
    result.app->setVisible(true);
  } catch (const automation::AutomationError&) {
    // Skipped, as every failing call of the attachment.
  }
  try {
    result.app->openDocument(result.designPath);
  } catch (const automation::AutomationError&) {
    // Skipped: the reader then finds no open design and gives up with its own message.
  }
  return result;
}

}  // namespace partwright::command
