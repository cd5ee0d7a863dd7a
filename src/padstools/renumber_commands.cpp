#include "padstools/renumber_commands.h"

#include "automation/automation_error.h"
#include "automation/desktop.h"
#include "automation/pads/pads.h"
#include "command/skip_failed_step.h"
#include "common/clock.h"
#include "common/file_error.h"
#include "common/program_paths.h"
#include "common/wildcard_match.h"
#include "common/wildcard_pattern_error.h"
#include "common/write_text_file_atomically.h"
#include "padstools/renumber_plan.h"
#include "padstools/renumber_report.h"
#include "padstools/running_program.h"

#include <QDir>

#include <optional>

namespace partwright::padstools {

namespace ap = automation::pads;
using automation::AutomationError;
using command::skipFailedStep;

namespace {

const QString kToolTitle = QStringLiteral("PartwrightTool");

// The renaming run proper. Gives the number of parts that got their new name; 0 when the run was
// abandoned. The report is written before any part is renamed, so a folder that cannot take it
// stops the run with every part unchanged.
int changePartNumbers(command::CommandContext& ctx, ap::Application& app, const QString& prefix,
                      const QString& start) {
  std::optional<RenumberReport> report;
  QString path;
  int changed = 0;
  try {
    path = QDir(programHome()).filePath(RenumberReport::fileName());
    const auto documentObject = app.activeDocument();
    ap::Document& document = ap::requireObject(documentObject);
    report.emplace(document.name(), Clock::now().date());
    writeTextFileAtomically(path, report->text());
    RenumberPlan plan(prefix, start);
    for (const auto& part : document.components()->items()) {
      if (!part->selected()) continue;
      const QString oldName = part->name();
      // A part without a name ends the run where it stands: no total, nothing shown.
      if (oldName.isEmpty()) {
        writeTextFileAtomically(path, report->text());
        return 0;
      }
      const QString newName = plan.next(oldName);
      const QString partType = part->partType();
      bool accepted = true;
      try {
        part->setName(newName);
      } catch (const AutomationError&) {
        // Every refusal reads as a name already in use; its number is used up all the same.
        accepted = false;
      }
      report->addPart(oldName, partType, newName, accepted);
      if (accepted) ++changed;
    }
    report->addTotal(changed);
    writeTextFileAtomically(path, report->text());
  } catch (const AutomationError&) {
    // Any other failure abandons the run; the report keeps the lines written so far.
    try {
      if (report) writeTextFileAtomically(path, report->text());
    } catch (const FileError& error) {
      ctx.prompts.inform(error.message());
    }
    return 0;
  } catch (const FileError& error) {
    ctx.prompts.inform(error.message());
    return 0;
  }
  if (changed > 0) ctx.desktop.openTextViewer(path);
  return changed;
}

int selectedPartCount(ap::Application& app) {
  try {
    return ap::requireObject(app.activeDocument())
        .getObjects(ap::ObjectType::Component, std::nullopt, true)
        ->count();
  } catch (const AutomationError&) {
    return 0;
  }
}

// An unclosed "[" in the keyword matches nothing: taken as matching, it would select every part.
bool nameHasKeyword(const QString& name, const QString& keyword) {
  try {
    return wildcardMatch(name.toUpper(), u'*' + keyword.toUpper() + u'*');
  } catch (const WildcardPatternError&) {
    return false;
  }
}

}  // namespace

void renumberSelectedParts(command::CommandContext& ctx, const QString& prefix,
                           const QString& startText) {
  const QString start = renumberStart(startText);
  const auto app = runningProgram(ctx.desktop, automation::PadsProgram::Logic);
  if (!app || selectedPartCount(*app) == 0) {
    ctx.prompts.message({.text = QStringLiteral("没有选择元件"), .title = kToolTitle});
    return;
  }
  if (changePartNumbers(ctx, *app, prefix, start) == 0) {
    ctx.prompts.inform(QStringLiteral(" All Part Numbers Are Already In Use."));
  }
  skipFailedStep(
      [&] { ap::requireObject(ap::requireObject(app->activeDocument()).activeView()).refresh(); });
}

void selectPartsByKeyword(command::CommandContext& ctx) {
  const std::optional<QString> keyword = ctx.prompts.input(
      {.prompt = QStringLiteral("请输入筛选元件序号关键字:\n输入*为全选;空白则退出程序.")});
  if (!keyword || keyword->isEmpty()) return;
  const auto app = runningProgram(ctx.desktop, automation::PadsProgram::Logic);
  if (!app) return;
  skipFailedStep([&] { app->setStatusBarText(QStringLiteral("Loading Date,Please Wait!!!")); });
  std::vector<std::shared_ptr<ap::PadsObject>> parts;
  skipFailedStep([&] {
    const auto documentObject = app->activeDocument();
    ap::Document& document = ap::requireObject(documentObject);
    skipFailedStep([&] { document.selectObjects(std::nullopt, std::nullopt, false); });
    parts = document.getObjects(ap::ObjectType::Component, std::nullopt, false)->items();
  });
  for (const auto& part : parts) {
    // A name that cannot be read counts as a match, as the step goes on inside its test.
    bool fits = true;
    skipFailedStep([&] { fits = nameHasKeyword(part->name(), *keyword); });
    if (fits) skipFailedStep([&] { part->setSelected(true); });
  }
  ctx.prompts.inform(QStringLiteral("     Okay!"));
}

}  // namespace partwright::padstools
