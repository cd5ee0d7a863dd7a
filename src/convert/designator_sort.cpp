#include "convert/designator_sort.h"

#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/worksheet.h"
#include "command/skip_failed_step.h"
#include "command/spreadsheet_attachment.h"
#include "common/cell_text.h"
#include "common/designator_sort_key.h"
#include "handover/report_sheets.h"

namespace partwright::convert {

namespace sheets = automation::sheets;

void ref(command::CommandContext& ctx, handover::ToolState& tool) {
  std::shared_ptr<sheets::Application> app =
      command::attachSpreadsheet(ctx, command::AttachMode::RunningOnly);
  if (!app) return;
  tool.spreadsheetApp = app;
  const int lastRow = tool.lastRow;
  // With no part row, "F2:F1" would reach the header.
  if (lastRow < 2) return;

  // The order is worth having even when one of its steps fails, so each step stands alone.
  std::shared_ptr<sheets::Worksheet> sheet;
  command::skipFailedStep(
      [&] { sheet = handover::reportSheet(*app, handover::report_sheet::ChangeReport); });
  if (!sheet) return;
  const QString scratch =
      handover::columnsToRow(QStringLiteral("F2"), QStringLiteral("F"), lastRow);

  command::skipFailedStep([&] { sheet->range(scratch)->clear(); });

  std::vector<QString> designators;
  command::skipFailedStep([&] {
    const ValueTable cells =
        sheet->range(handover::columnsToRow(QStringLiteral("E2"), QStringLiteral("E"), lastRow))
            ->valueTable();
    designators.reserve(static_cast<std::size_t>(cells.rows()));
    for (int r = 1; r <= cells.rows(); ++r) designators.push_back(cellText(cells.at(r, 1)));
  });

  // The keys go into the sheet as ranks: the sheet's numbers hold 15 digits, a key many more.
  command::skipFailedStep([&] {
    const std::vector<int> ranks = designatorKeyRanks(designators);
    ValueTable keys(static_cast<int>(ranks.size()), 1);
    for (std::size_t i = 0; i < ranks.size(); ++i) {
      if (ranks[i] > 0) keys.at(static_cast<int>(i) + 1, 1) = Value(ranks[i]);
    }
    if (keys.rows() > 0) sheet->range(scratch)->setValue(keys);
  });

  command::skipFailedStep([&] {
    sheets::SortArguments sort;
    sort.key1 = sheet->range(QStringLiteral("F2"));
    sort.key2 = sheet->range(QStringLiteral("E2"));
    sort.key3 = sheet->range(QStringLiteral("C2"));
    // Row 1 is the list's formatted header and stays on top.
    sort.header = sheets::SortHeader::Yes;
    sheet->range(handover::columnsToRow(QStringLiteral("A1"), QStringLiteral("Q"), lastRow))
        ->sort(sort);
  });

  command::skipFailedStep([&] { sheet->range(scratch)->clear(); });
}

}  // namespace partwright::convert
