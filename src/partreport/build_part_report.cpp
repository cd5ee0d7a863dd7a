#include "partreport/build_part_report.h"

#include "automation/automation_error.h"
#include "automation/class_names.h"
#include "automation/desktop.h"
#include "automation/pads/application.h"
#include "automation/pads/collection.h"
#include "automation/pads/component.h"
#include "automation/pads/document.h"
#include "automation/pads/jumper.h"
#include "command/command_context.h"
#include "common/cell_text.h"
#include "common/clock.h"
#include "common/file_error.h"
#include "common/program_paths.h"
#include "partreport/class_sections.h"
#include "partreport/conversion_list.h"
#include "partreport/decal_names.h"
#include "partreport/part_classes.h"
#include "partreport/pass_counters.h"
#include "partreport/placement_list.h"
#include "partreport/report_sheet_layout.h"
#include "partreport/true_values.h"
#include "partreport/value_conversion_error.h"

#include <QDir>

#include <optional>

namespace partwright::partreport {

namespace {

namespace pads = automation::pads;

enum PlacementColumn { ValueColumn = 2, DecalColumn = 3, DesignatorColumn = 5, PartIdColumn = 13 };

std::shared_ptr<pads::Document> attachLayoutDocument(automation::Desktop& desktop) {
  try {
    const auto layout = desktop.getPads(automation::padsLayoutClassName());
    return layout ? layout->activeDocument() : nullptr;
  } catch (const automation::AutomationError&) {
    // PADS Layout is never started for the report: not running ends the run quietly.
    return nullptr;
  }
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
    return 0;  // a count that cannot be read counts as none
  }
}

QString designNameOf(pads::Document& document) {
  try {
    return document.name();
  } catch (const automation::AutomationError&) {
    return QString();
  }
}

// The part of one placement row, classed and keyed; its class's count goes up.
PartToPlace classifyRow(const ValueTable& rows, int row, PassCounters& counters) {
  PartToPlace part;
  part.valueText = cellText(rows.at(row, ValueColumn));
  part.partId = cellText(rows.at(row, PartIdColumn));
  part.designator = cellText(rows.at(row, DesignatorColumn));
  part.decal = normalizeDecalName(part.designator, cellText(rows.at(row, DecalColumn)));
  ++counters.passParts;
  part.reportClass = classifyDesignator(part.designator);
  part.key = part.valueText;
  if (isValueClass(part.reportClass)) {
    if (std::optional<TrueValue> value = makeTrueValue(part.valueText, part.reportClass)) {
      part.valueText = value->valueText;
      part.trueValue = value->text;
      part.suffix = value->suffix;
      part.key = value->key;
    } else {
      part.reportClass = ReportClass::Unkowns;
    }
  }
  counters.countPart(part.reportClass);
  return part;
}

// One run from the conversion list's head to the finished sheet.
class ReportRun {
 public:
  ReportRun(command::CommandContext& ctx, const GroupingMode& mode, const ProgramStatusText& status,
            pads::Document& document, PlacementList& list, bool split)
      : ctx_(ctx),
        mode_(mode),
        status_(status),
        document_(document),
        list_(list),
        split_(split),
        layout_(list.reportSheet),
        sections_(list.reportSheet, ctx.settings, ReportSheetLayout::kFirstLineRow) {}

  void run(const QString& valueAttributeName) {
    const QString name = designNameOf(document_);
    designName_ = name.isEmpty() ? QStringLiteral("Untitled") : name;
    conversionList_.emplace(QDir(programHome()).filePath(conversionListFileName(name)), designName_,
                            valueAttributeName, Clock::now());
    status_(QStringLiteral("Generating report..."));
    layout_.start();
    const auto [firstKey, secondKey] = mode_.passKeys(document_);
    // Two equal keys would list every part of the first block a second time.
    const bool secondPass = split_ && !(firstKey == secondKey && !firstKey.isEmpty());
    runPass(firstKey);
    if (secondPass) {
      sections_.restartAt(sections_.end());
      counters_.classParts.fill(0);
      runPass(secondKey);
    }
    layout_.finish(designName_, designPartCount(), Clock::now());
    showConversionList();
    status_(QString());
    layout_.format(*list_.app);
  }

  // After a failure: the conversion list keeps the lines written so far and is not shown.
  void keepConversionList() noexcept {
    if (!conversionList_ || conversionListShown_) return;
    try {
      conversionList_->write();
    } catch (const FileError&) {
      // The failure that ended the run is the one reported.
    }
  }

 private:
  void runPass(const QString& passKey) {
    counters_.earlierPassParts = counters_.passParts;
    counters_.passParts = 0;
    const ValueTable& rows = list_.rows;
    const int keyColumn = mode_.passKeyColumn();
    const ConversionLineWriter writeLine =
        [this](const QString& designator, const QString& valueText, const QString& trueValue) {
          conversionList_->addLine(designator, valueText, trueValue);
        };
    for (int row = 1; row <= rows.rows(); ++row) {
      if (split_ && cellText(rows.at(row, keyColumn)) != passKey) continue;
      layout_.showRunningCount(counters_.earlierPassParts + counters_.passParts + 1);
      sections_.place(classifyRow(rows, row, counters_), writeLine);
    }
    layout_.closePassBlock(
        sections_, counters_,
        split_ ? std::optional<QString>(mode_.groupText(passKey)) : std::nullopt);
  }

  int designPartCount() { return document_.components()->count() + document_.jumpers()->count(); }

  void showConversionList() {
    conversionList_->write();
    conversionListShown_ = true;
    ctx_.desktop.openTextViewer(conversionList_->path());
  }

  command::CommandContext& ctx_;
  const GroupingMode& mode_;
  const ProgramStatusText& status_;
  pads::Document& document_;
  PlacementList& list_;
  bool split_;
  ReportSheetLayout layout_;
  ClassSections sections_;
  PassCounters counters_;
  QString designName_;
  std::optional<ConversionList> conversionList_;
  bool conversionListShown_ = false;
};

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
  if (!list) return;

  ReportRun run(ctx, mode, status, *document, *list, *split);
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
  status(QString());
}

}  // namespace partwright::partreport
