/*
 * Compares the source text, case included, with two report names; the result tells the caller
 * whether a report ran or the text belongs elsewhere.
 */
#include "app/part_report_entry.h"

namespace partwright::app {

bool runPartReportEntry(ui::CommandContext& ctx, const partreport::ProgramStatusText& status) {
  if (ctx.source == QLatin1String("Part SMT")) {
    partreport::BuildPartReport(ctx, partreport::GroupingMode::smdFlag(), status);
    return true;
  }
  if (ctx.source == QLatin1String("Part Layer")) {
    partreport::BuildPartReport(ctx, partreport::GroupingMode::layer(), status);
    return true;
  }
  return false;
}

}  // namespace partwright::app
