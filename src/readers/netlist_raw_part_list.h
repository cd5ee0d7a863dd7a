#pragma once

#include "common/value.h"
#include "readers/netlist_entry.h"

#include <QString>

#include <vector>

namespace partwright::automation::sheets {
class Application;
}

namespace partwright::readers {

// What writing the netlist raw part list leaves for the conversion.
struct NetlistRawPartListResult {
  // False when the spreadsheet program added no new workbook: nothing was written, and the
  // user's active workbook must not be taken for the raw list (the conversion would overwrite it).
  bool workbookAdded = false;
  QString failure;    // the spreadsheet program's reason when no workbook was added
  int partCount = 0;  // the part rows written
};

// Writes ENTRIES into sheet 2 of a new workbook of APP as the netlist variant of the raw part
// list: header "No.", "Comment", "Footprint", "Qty", "Designator" in red, text format, one row per
// entry numbered from 1 with quantity 1, fitted columns and rows, thin borders and an outline.
// Entries without a designator are left out, and the rows after them still follow.
// A spreadsheet call that fails is passed over and the next step runs, except the adding of the
// workbook: without it nothing is written.
NetlistRawPartListResult writeNetlistRawPartList(automation::sheets::Application& app,
                                                 const std::vector<NetlistEntry>& entries);

}  // namespace partwright::readers
