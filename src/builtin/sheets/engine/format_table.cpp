/*
 * Gives equal formats one id, which is the format's index in formats_.
 */
#include "builtin/sheets/engine/format_table.h"

namespace partwright::builtin::sheets {

// The first entry gets index 0, which makes the default format DefaultId.
FormatTable::FormatTable() { intern(CellFormat{}); }

FormatId FormatTable::intern(const CellFormat& format) {
  auto found = ids_.find(format);
  if (found != ids_.end()) return found->second;
  const auto id = static_cast<FormatId>(formats_.size());
  formats_.push_back(format);
  ids_.emplace(format, id);
  return id;
}

}  // namespace partwright::builtin::sheets
