#pragma once

#include "padstools/browser_pads.h"

#include <memory>

namespace partwright::padstools {

class Decal;

// Shows the parts selected on the board: in the "Only" layer choice a single part shows its own
// layer alone, anything else shows every layer; the view then fits (DOC may be null: nothing to
// fit) and, for that single part, zooms by the window's ratio. COUNT is the selection's count as
// the caller read it (-1 when it could not be read).
void showSelectionOnBoard(Decal& w, const std::shared_ptr<ap::Application>& app, ap::Document* doc,
                          const std::shared_ptr<ap::Collection<ap::PadsObject>>& selected,
                          int count);

}  // namespace partwright::padstools
