#pragma once

namespace partwright::bomeditor {

class BOM_View;

// "自动匹配": every grid line with exactly one fitting database row takes that row's code, name,
// specification, unit, price and supplier, and its quote.
void AutoMatch(BOM_View& view);

}  // namespace partwright::bomeditor
