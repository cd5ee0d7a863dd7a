#include "convert/designator_sort.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/worksheet.h"
#include "convert/cell_text.h"
#include "convert/designator_sort_key.h"
#include "convert/report_sheets.h"
#include "ui/spreadsheet_attachment.h"

#include <functional>

namespace partwright::convert {

namespace sheets = automation::sheets;

namespace {

// The order is worth having even when one of its steps fails, so each step stands alone.
void skippingFailure(const std::function<void()>& step) {
  try {
    step();
  } catch (const automation::AutomationError&) {
  }
}

}  // namespace

void ref(ui::CommandContext& ctx) {
  if (!ui::attachSpreadsheet(ctx, ui::AttachMode::RunningOnly)) return;
  const int lastRow = ctx.tool.lastRow;
  // With no part row, "F2:F1" would reach the header.
  if (lastRow < 2) return;

  std::shared_ptr<sheets::Worksheet> sheet;
  skippingFailure([&] { sheet = reportSheet(ctx, 3); });
  if (!sheet) return;
  const QString scratch = columnsToRow(QStringLiteral("F2"), QStringLiteral("F"), lastRow);

  skippingFailure([&] { sheet->range(scratch)->clear(); });

  std::vector<QString> designators;
  skippingFailure([&] {
    const ValueTable cells =
        sheet->range(columnsToRow(QStringLiteral("E2"), QStringLiteral("E"), lastRow))
            ->valueTable();
    designators.reserve(static_cast<std::size_t>(cells.rows()));
    for (int r = 1; r <= cells.rows(); ++r) designators.push_back(cellText(cells.at(r, 1)));
  });

  // The keys go into the sheet as ranks: the sheet's numbers hold 15 digits, a key many more.
  skippingFailure([&] {
    const std::vector<int> ranks = designatorKeyRanks(designators);
    ValueTable keys(static_cast<int>(ranks.size()), 1);
    for (std::size_t i = 0; i < ranks.size(); ++i) {
      if (ranks[i] > 0) keys.at(static_cast<int>(i) + 1, 1) = Value(ranks[i]);
    }
    if (keys.rows() > 0) sheet->range(scratch)->setValue(keys);
  });

  skippingFailure([&] {
    sheets::SortArguments sort;
    sort.key1 = sheet->range(QStringLiteral("F2"));
    sort.key2 = sheet->range(QStringLiteral("E2"));
    sort.key3 = sheet->range(QStringLiteral("C2"));
    // Row 1 is the list's formatted header and stays on top.
    sort.header = sheets::SortHeader::Yes;
    sheet->range(columnsToRow(QStringLiteral("A1"), QStringLiteral("Q"), lastRow))->sort(sort);
  });

  skippingFailure([&] { sheet->range(scratch)->clear(); });
}

}  // namespace partwright::convert
