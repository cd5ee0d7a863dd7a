#pragma once

#include "bomeditor/parts_table.h"

#include <QString>

#include <memory>
#include <optional>

namespace partwright::automation::sheets {
class Application;
}

namespace partwright::bomeditor {

// The variables of the window BOM_View, kept from its creation until the program ends.
struct BomViewState {
  std::shared_ptr<automation::sheets::Application> SpreadsheetApp;
  int EditRow = 0;                    // the grid line shown in the edit strip, 0 before any
  std::optional<PartsTable> PartsDb;  // no table until a database is connected
  QString MatchedCode;                // the code of the entry about to be written
  int GridDirty = 0;                  // 1 from "+" until the new line gets its first entry
};

}  // namespace partwright::bomeditor
