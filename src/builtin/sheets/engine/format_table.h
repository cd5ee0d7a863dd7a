#pragma once

#include "builtin/sheets/engine/cell_format.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace partwright::builtin::sheets {

using FormatId = std::uint32_t;

// The distinct cell formats of one workbook. Cells store a FormatId instead of a CellFormat so a
// million cells with a handful of formats stay small. Ids are stable for the workbook's life;
// id 0 is the default format. Entries are never removed.
class FormatTable {
 public:
  static constexpr FormatId DefaultId = 0;

  FormatTable();

  // The id of FORMAT, adding it when new.
  FormatId intern(const CellFormat& format);
  const CellFormat& at(FormatId id) const { return formats_[id]; }
  qsizetype size() const { return static_cast<qsizetype>(formats_.size()); }

 private:
  struct Hash {
    size_t operator()(const CellFormat& format) const { return hashCellFormat(format); }
  };
  std::vector<CellFormat> formats_;
  std::unordered_map<CellFormat, FormatId, Hash> ids_;
};

}  // namespace partwright::builtin::sheets
