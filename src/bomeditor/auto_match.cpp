/*
 * Fills the lines of ListView2 from the connected parts database. Each line is looked up by its
 * name and specification, and a single match is written back into that line.
 */
#include "bomeditor/auto_match.h"

#include "bomeditor/bom_view.h"
#include "bomeditor/match_rules.h"
#include "bomeditor/parts_db_match.h"
#include "bomeditor/report_list_view.h"
#include "command/spreadsheet_attachment.h"
#include "handover/standard_bom.h"

namespace partwright::bomeditor {

namespace col = handover::standard_bom_column;

void AutoMatch(BOM_View& view) {
  ReportListView& grid = *view.ListView2;
  if (grid.count() == 0) return;
  BomViewState& state = view.state();
  // No workbook is used; the attach only applies the spreadsheet setting's rule.
  if (auto app = command::attachSpreadsheet(view.context(), command::AttachMode::RunningOnly)) {
    state.SpreadsheetApp = app;
  }
  for (int n = 1; n <= grid.count(); ++n) {
    grid.select(n);
    if (!state.PartsDb) {
      view.context().prompts.inform(QStringLiteral("请先连接数据库再执行此操作!"));
      return;
    }
    const AutoMatchResult result =
        autoMatchLine(*state.PartsDb, grid.text(n, col::Name), grid.text(n, col::Specification));
    // With 0 or 2 hits the line stays as it was; lastRow is used only when it is the sole match.
    if (result.hits != 1) continue;
    const PartsRow& row = state.PartsDb->row(result.lastRow);
    state.MatchedCode = row.cell(db_column::Code);
    grid.setText(n, col::Code, state.MatchedCode);
    grid.setText(n, col::Name, row.cell(db_column::Name));
    grid.setText(n, col::Specification, row.cell(db_column::Specification));
    grid.setText(n, col::Unit, row.cell(db_column::Unit));
    grid.setText(n, col::Price, row.cell(db_column::Price));
    grid.setText(n, col::Supplier, row.cell(db_column::Supplier));
    // Price is read back from the grid after it was set, so the quote rests on the database price.
    grid.setText(n, col::Quote,
                 ComputeLineQuote(grid.text(n, col::Price), grid.text(n, col::Quantity),
                                  grid.text(n, col::Quote)));
  }
  view.context().prompts.inform(QStringLiteral("      Okay!"));
}

}  // namespace partwright::bomeditor
