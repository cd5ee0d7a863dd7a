#pragma once

#include "partreport/class_sections.h"
#include "partreport/conversion_list.h"
#include "partreport/grouping_mode.h"
#include "partreport/pass_counters.h"
#include "partreport/placement_list.h"
#include "partreport/program_status_text.h"
#include "partreport/report_sheet_layout.h"

#include <QString>

#include <optional>

namespace partwright::automation::pads {
class Document;
}
namespace partwright::command {
struct CommandContext;
}

namespace partwright::partreport {

// One report run from the conversion list's head to the finished sheet: the passes over the
// placement list, the sheet's closing rows and formats, the conversion list shown.
class ReportRun {
 public:
  ReportRun(command::CommandContext& ctx, const GroupingMode& mode, const ProgramStatusText& status,
            automation::pads::Document& document, PlacementList& list, bool split);

  // Throws what a step throws; the caller reports it.
  void run(const QString& valueAttributeName);

  // After a failure: the conversion list keeps the lines written so far and is not shown.
  void keepConversionList() noexcept;

 private:
  void runPass(const QString& passKey);
  int designPartCount();
  void showConversionList();

  command::CommandContext& ctx_;
  const GroupingMode& mode_;
  const ProgramStatusText& status_;
  automation::pads::Document& document_;
  PlacementList& list_;
  bool split_;
  ReportSheetLayout layout_;
  ClassSections sections_;
  PassCounters counters_;
  QString designName_;
  std::optional<ConversionList> conversionList_;
  bool conversionListShown_ = false;
};

}  // namespace partwright::partreport
