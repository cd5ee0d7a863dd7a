#pragma once

#include "automation/pads/board_part.h"
#include "readers/layout_rows.h"

#include <QString>

#include <functional>
#include <vector>

namespace partwright::readers {

// The board's parts read at once as the Layout source keeps them, the same as a walk over the
// parts gives: the first attribute "Value" and the first named EXPORTNAME, the layer's name, the
// positions or the centres. LAYERNAME is asked once per layer, in the order the parts first
// use them, so that a layer it refuses fails as the walk fails, at the first part on it.
std::vector<LayoutPart> layoutParts(std::vector<automation::pads::BoardPart> board,
                                    const std::function<QString(int)>& layerName,
                                    const QString& exportName, bool positions);

}  // namespace partwright::readers
