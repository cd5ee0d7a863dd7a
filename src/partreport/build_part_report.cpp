/*
 * Takes the part report from the first question to the finished run. It attaches to the PADS
 * Layout document, asks for the value attribute and the split, exports the placement list and
 * hands everything to ReportRun. A missing document, a cancelled question, a board without
 * components or a missing list ends it without a message. Errors of the export and of the run are
 * told to the user in separate ways.
 */
#include "partreport/build_part_report.h"

#include "automation/automation_error.h"
#include "automation/class_names.h"
#include "automation/desktop.h"
#include "automation/pads/application.h"
#include "automation/pads/collection.h"
#include "automation/pads/document.h"
#include "command/command_context.h"
#include "command/running_pads_document.h"
#include "common/file_error.h"
#include "partreport/placement_list.h"
#include "partreport/report_run.h"
#include "partreport/value_conversion_error.h"

#include <optional>

namespace partwright::partreport {

namespace {

namespace pads = automation::pads;

// PADS Layout is never started for the report: not running ends the run quietly.
std::shared_ptr<pads::Document> attachLayoutDocument(automation::Desktop& desktop) {
  return command::runningPadsDocument(desktop, automation::padsLayoutClassName());
}

// "Value" or "Comment", or no answer.
std::optional<QString> askValueAttribute(ui::Prompts& prompts) {
  const ui::Answer answer = prompts.message(
      {.text = QStringLiteral("Please choose which attribute contains the values of parts:\n"
                              "选择是为Value.                             选择否为Comment."),
       .buttons = ui::Buttons::YesNoCancel});
  if (answer == ui::Answer::Yes) return QStringLiteral("Value");
  if (answer == ui::Answer::No) return QStringLiteral("Comment");
  return std::nullopt;
}

// The optional keeps No apart from Cancel: No gives false and the report goes on unsplit, while no
// value ends the run. Callers have to test the optional itself before its content.
std::optional<bool> askSplitReport(ui::Prompts& prompts, const GroupingMode& mode) {
  const ui::Answer answer =
      prompts.message({.text = mode.splitQuestion(), .buttons = ui::Buttons::YesNoCancel});
  if (answer == ui::Answer::Yes) return true;
  if (answer == ui::Answer::No) return false;
  return std::nullopt;
}

int componentCount(pads::Document& document) {
  try {
    return document.components()->count();
  } catch (const automation::AutomationError&) {
    // The caller therefore ends quietly, as for an empty board.
    return 0;  // a count that cannot be read counts as none
  }
}

void reportFailure(ui::Prompts& prompts, const QString& description) {
  prompts.message({.text = description,
                   .title = QStringLiteral("Error Running Excel"),
                   .buttons = ui::Buttons::OK,
                   .icon = ui::Icon::Exclamation});
}

}  // namespace

void BuildPartReport(command::CommandContext& ctx, const GroupingMode& mode,
                     const ProgramStatusText& status) {
  const auto document = attachLayoutDocument(ctx.desktop);
  if (!document) return;
  const std::optional<QString> valueAttributeName = askValueAttribute(ctx.prompts);
  if (!valueAttributeName) return;
  const std::optional<bool> split = askSplitReport(ctx.prompts, mode);
  if (!split) return;
  // Checked before a spreadsheet program may be started for nothing.
  if (componentCount(*document) == 0) return;

  std::optional<PlacementList> list;
  try {
    list = exportPlacementList(ctx, *document);
  } catch (const automation::AutomationError& error) {
    ctx.prompts.inform(QStringLiteral("The placement list could not be written:\n") +
                       error.description());
    return;
  }
  // The export can also come back without a list and without an error; there is then nothing to
  // report on.
  if (!list) return;

  // Declared outside the try block so that it still exists for keepConversionList after a failure.
  ReportRun run(ctx, mode, status, *document, *list, *split);
  // The handlers only note the text, so the three error types share the steps below. Success
  // returns inside the try block, which means that failure is set whenever those steps are
  // reached.
  std::optional<QString> failure;
  try {
    run.run(*valueAttributeName);
    return;
  } catch (const automation::AutomationError& error) {
    failure = error.description();
  } catch (const FileError& error) {
    failure = error.message();
  } catch (const ValueConversionError& error) {
    failure = error.description();
  }
  reportFailure(ctx.prompts, *failure);
  run.keepConversionList();
  // Empties the status text last, once the message was shown and the conversion list kept.
  status(QString());
}

}  // namespace partwright::partreport
