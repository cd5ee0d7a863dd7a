#pragma once

#include "builtin/sheets/engine/block_shown_formats.h"
#include "builtin/sheets/engine/cell_rect.h"
#include "builtin/sheets/engine/sheet_model.h"

#include <QtGlobal>

#include <functional>
#include <vector>

namespace partwright::builtin::sheets {

// Gives every position of RECT in ROWS (a sheet's rows, ascending) the format MAP returns for the
// format it shows (SHOWN tells what positions without a cell show), as SheetModel::remapBlock
// describes. The stored rows change where they stand, a row possibly left without cells; the rows
// the block adds are returned, ascending, for the caller to merge in. MAP is asked once per
// format, in the order a walk position by position first asks it; FORMATS is the size of the
// format table. A large block is remapped in chunks of rows on several threads.
std::vector<SheetRow> remapBlockRows(std::vector<SheetRow>& rows, const CellRect& rect,
                                     const BlockShownFormats& shown,
                                     const std::function<FormatId(FormatId)>& map,
                                     qsizetype formats);

}  // namespace partwright::builtin::sheets
