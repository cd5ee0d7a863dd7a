#pragma once

#include "common/value.h"

#include <memory>
#include <optional>

namespace partwright::automation::pads {
class Document;
}
namespace partwright::automation::sheets {
class Application;
class Worksheet;
}  // namespace partwright::automation::sheets
namespace partwright::command {
struct CommandContext;
}

namespace partwright::partreport {

// The new workbook of one run: its spreadsheet program, its sheet 1 for the report and the
// placement list's rows as written on its sheet 2.
struct PlacementList {
  std::shared_ptr<automation::sheets::Application> app;
  std::shared_ptr<automation::sheets::Worksheet> reportSheet;
  std::shared_ptr<automation::sheets::Worksheet> listSheet;
  // A2:M<last> as the sheet gives the values back: one row per component, then per jumper.
  ValueTable rows;
};

// Reads every component and jumper of DOCUMENT, adds a workbook and writes the placement list on
// its sheet 2 (a workbook with one sheet gets a second). No value when no spreadsheet program can
// be reached (the attachment rule has said so where it applies); a failing PADS Layout or sheet
// call throws its AutomationError, except the jumper block's write, which is passed over.
std::optional<PlacementList> exportPlacementList(command::CommandContext& ctx,
                                                 automation::pads::Document& document);

}  // namespace partwright::partreport
