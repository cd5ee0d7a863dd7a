#pragma once

#include "builtin/sheets/engine/cell_rect.h"

#include <map>
#include <vector>

class QHeaderView;
class QTableView;

namespace partwright::builtin::sheets {

class SheetModel;

// Carries a sheet's column widths, row heights and merges over to its table view, touching only
// what changed since the last time and only the sections that differ from the default size: every
// header resize costs the view work, and a report sheet may have a height set on every row.
class SheetViewLayout final {
 public:
  // Sets the default sizes; call it before the view gets its model, so that no section has to
  // be resized to them.
  explicit SheetViewLayout(QTableView& view);

  void apply(const SheetModel& sheet);

 private:
  // Brings HEADER from the sizes in APPLIED to those in WANTED (section -> pixels, only sizes
  // other than the default).
  static void applySizes(QHeaderView& header, const std::map<int, int>& wanted,
                         std::map<int, int>& applied);
  void applyMerges(const SheetModel& sheet);

  QTableView& view_;
  std::map<int, int> columns_;
  std::map<int, int> rows_;
  std::vector<CellRect> merges_;
};

}  // namespace partwright::builtin::sheets
