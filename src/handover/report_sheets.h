#pragma once

#include <QString>

#include <memory>

namespace partwright::automation::sheets {
class Application;
class Worksheet;
}  // namespace partwright::automation::sheets

namespace partwright::handover {

// The report workbook that Create and Format BOM leave behind: its sheets by position, as the
// commands address them, and the names they are given afterwards.
namespace report_sheet {
constexpr int BomReport = 1;
constexpr int ListReport = 2;  // the raw part list, renamed
constexpr int ChangeReport = 3;
}  // namespace report_sheet

inline QString bomReportName() { return QStringLiteral("BOM Report"); }
inline QString listReportName() { return QStringLiteral("List Report"); }
inline QString changeReportName() { return QStringLiteral("Change Report"); }

// Names sheets 1 to 3 of the active workbook of APP "BOM Report", "List Report" and
// "Change Report". A name that a sheet behind them already holds (a report workbook of an earlier
// run, made the source) stays with that sheet: the new one gets the first free "BOM Report (2)",
// "BOM Report (3)", ..., as the spreadsheet programs name a copied sheet. What sheets 1 to 3 were
// called before is given up.
void nameReportSheets(automation::sheets::Application& app);

// The columns of "BOM Report": number, value, footprint, quantity and the designator list.
namespace bom_report_column {
constexpr int Number = 1;
constexpr int Value = 2;
constexpr int Footprint = 3;
constexpr int Quantity = 4;
constexpr int Designators = 5;
}  // namespace bom_report_column

// The columns of "Change Report": the part list's own A to E (see raw_part_column), the scratch
// column of the designator order, the change marks and the two value sort keys.
namespace change_report_column {
constexpr int Scratch = 6;
constexpr int ValueChanged = 7;
constexpr int FootprintChanged = 8;
constexpr int Sort1 = 9;
constexpr int Sort2 = 10;
}  // namespace change_report_column

// The attached spreadsheet program APP; error 91 when the command holds none.
automation::sheets::Application& heldSpreadsheet(
    const std::shared_ptr<automation::sheets::Application>& app);

// Sheet INDEX (1-based position) of the active workbook of APP; 91 without a workbook, 9 without
// the sheet, as the spreadsheet reports them.
std::shared_ptr<automation::sheets::Worksheet> reportSheet(automation::sheets::Application& app,
                                                           int index);

// "A1:H" followed by the row, and the like.
QString columnsToRow(const QString& from, const QString& toColumn, int row);

// Thin borders on every cell of the region around A1 of SHEET, and the outline style 9 around it
// (no documented line style; it is passed on as the number it is). Selects A1 of SHEET, which
// must be the active sheet of APP.
void frameCurrentRegion(automation::sheets::Application& app, automation::sheets::Worksheet& sheet);

// The last filled row of a column, as End(up) from the sheet's last row finds it.
int lastFilledRow(automation::sheets::Worksheet& sheet, int column);

}  // namespace partwright::handover
