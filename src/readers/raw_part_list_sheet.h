#pragma once

#include <memory>

namespace partwright::automation::sheets {
class Application;
class Workbook;
class Worksheet;
}  // namespace partwright::automation::sheets

namespace partwright::readers {

// Adds the workbook of a PADS reader's raw part list, shows the spreadsheet program and gives
// the new workbook's sheet 2. A new workbook with fewer than three sheets gets the missing ones
// behind its last, since the conversion fills sheets 1 and 3. Failures are thrown.
std::shared_ptr<automation::sheets::Worksheet> addRawPartListSheet(
    automation::sheets::Application& app);

// Sheet 2 of a new WORKBOOK, after adding the sheets it lacks of three behind its last. Failures
// are thrown.
std::shared_ptr<automation::sheets::Worksheet> rawPartListSheetOf(
    automation::sheets::Workbook& workbook);

}  // namespace partwright::readers
