/*
 * Drives one part report from the first line of the conversion list to the visible sheet. run()
 * opens the list, lets the layout prepare the sheet, sends the placement rows through one or two
 * passes and then closes and formats the sheet. In a pass each chosen row becomes a classed, keyed
 * part that goes to the class sections, and closePassBlock() then numbers and heads the block. The
 * sections and the counters are shared by both passes, so what is reset between them, and what is
 * not, decides the row numbers and counts of the second block.
 */
#include "partreport/report_run.h"

#include "automation/automation_error.h"
#include "automation/desktop.h"
#include "automation/pads/collection.h"
#include "automation/pads/component.h"
#include "automation/pads/document.h"
#include "automation/pads/jumper.h"
#include "command/command_context.h"
#include "common/cell_text.h"
#include "common/clock.h"
#include "common/file_error.h"
#include "common/program_paths.h"
#include "partreport/decal_names.h"
#include "partreport/part_classes.h"
#include "partreport/true_values.h"

#include <QDir>

namespace partwright::partreport {

namespace {

namespace pads = automation::pads;

enum PlacementColumn { ValueColumn = 2, DecalColumn = 3, DesignatorColumn = 5, PartIdColumn = 13 };

// A name that can't be read doesn't end the run: the empty text becomes "Untitled" in the titles,
// while conversionListFileName() gets the empty name itself.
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
      // The part keeps the value text and key as read, with no true value or suffix. The class has
      // to be settled before countPart(), or the part would count in a section it doesn't stand
      // in.
      part.reportClass = ReportClass::Unkowns;
    }
  }
  counters.countPart(part.reportClass);
  return part;
}

}  // namespace

ReportRun::ReportRun(command::CommandContext& ctx, const GroupingMode& mode,
                     const ProgramStatusText& status, pads::Document& document, PlacementList& list,
                     bool split)
    : ctx_(ctx),
      mode_(mode),
      status_(status),
      document_(document),
      list_(list),
      split_(split),
      layout_(list.reportSheet),
      sections_(list.reportSheet, ctx.settings, ReportSheetLayout::kFirstLineRow) {}

void ReportRun::run(const QString& valueAttributeName) {
  const QString name = designNameOf(document_);
  designName_ = name.isEmpty() ? QStringLiteral("Untitled") : name;
  // Must exist before the first pass, because the line writer in runPass() uses it without a
  // check.
  conversionList_.emplace(QDir(programHome()).filePath(conversionListFileName(name)), designName_,
                          valueAttributeName, Clock::now());
  status_(QStringLiteral("Generating report..."));
  layout_.start();
  const auto [firstKey, secondKey] = mode_.passKeys(document_);
  // Two equal keys would list every part of the first block a second time.
  const bool secondPass = split_ && !(firstKey == secondKey && !firstKey.isEmpty());
  runPass(firstKey);
  if (secondPass) {
    // The second block starts under the first, and its class headers count its own parts alone.
    // The header row count is kept, since the line numbers run on across the blocks.
    sections_.restartAt(sections_.end());
    counters_.classParts.fill(0);
    runPass(secondKey);
  }
  layout_.finish(designName_, designPartCount(), Clock::now());
  showConversionList();
  status_(QString());
  layout_.format(*list_.app);
}

void ReportRun::keepConversionList() noexcept {
  // Nothing to save when the run failed before the list was opened or after it was written.
  if (!conversionList_ || conversionListShown_) return;
  try {
    conversionList_->write();
  } catch (const FileError&) {
    // The failure that ended the run is the one reported.
  }
}

void ReportRun::runPass(const QString& passKey) {
  counters_.earlierPassParts = counters_.passParts;
  counters_.passParts = 0;
  const ValueTable& rows = list_.rows;
  const int keyColumn = mode_.passKeyColumn();
  const ConversionLineWriter writeLine = [this](const QString& designator, const QString& valueText,
                                                const QString& trueValue) {
    conversionList_->addLine(designator, valueText, trueValue);
  };
  for (int row = 1; row <= rows.rows(); ++row) {
    // In a split report a row with neither pass key appears in no block; without a split the key
    // isn't looked at.
    if (split_ && cellText(rows.at(row, keyColumn)) != passKey) continue;
    // classifyRow() raises passParts later, hence the 1: after a first pass of 120 parts and 4
    // parts of the second, A1 shows 125.
    layout_.showRunningCount(counters_.earlierPassParts + counters_.passParts + 1);
    sections_.place(classifyRow(rows, row, counters_), writeLine);
  }
  layout_.closePassBlock(sections_, counters_,
                         split_ ? std::optional<QString>(mode_.groupText(passKey)) : std::nullopt);
}

int ReportRun::designPartCount() {
  return document_.components()->count() + document_.jumpers()->count();
}

void ReportRun::showConversionList() {
  conversionList_->write();
  // Set between writing and viewing: if the write throws, keepConversionList() tries once more; if
  // the viewer throws, the file is already complete.
  conversionListShown_ = true;
  ctx_.desktop.openTextViewer(conversionList_->path());
}

}  // namespace partwright::partreport
