#pragma once

#include <QString>

#include <vector>

namespace partwright::handover {
class ProtelNetlist;
}

namespace partwright::compare {

// A designator and the value to write for it, in the order the source gives them.
struct DesignatorValue {
  QString designator;
  QString value;
};

// Modify into a netlist: for each pair in order, the first block of that designator whose comment
// line differs from the value gets the value. A block already holding the value is passed over, so
// a later block of the same designator can still change. Only designator lines count (the line
// after a "[" in the component section), so nothing in the net section is ever rewritten. Returns
// the number of lines replaced.
int writeReviewedValues(handover::ProtelNetlist& netlist,
                        const std::vector<DesignatorValue>& values);

// The transfer of board values: every block whose designator a part of the board has gets the
// value of the first such part, also when it already holds it. Blocks of designators the board
// lacks keep their comment.
void carryBoardValues(handover::ProtelNetlist& netlist, const std::vector<DesignatorValue>& parts);

}  // namespace partwright::compare
