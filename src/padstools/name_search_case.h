#pragma once

#include <QString>

#include <optional>

namespace partwright::padstools {

// The cases of the search by name, tested in this order.
enum class NameSearchCase {
  LayoutPart,
  LayoutNet,
  LayoutPin,
  LayoutDecal,
  LogicPart,
  LogicNet,
  LogicPin,
  LogicDecal,
  BothParts,  // no program chosen: PADS Layout, then PADS Logic
};

// The case for the tool choice and the object kind; none when no case holds. A tool text that
// holds both "Layout" and "Logic" takes a Layout case.
std::optional<NameSearchCase> nameSearchCase(const QString& toolChoice, const QString& kind);

}  // namespace partwright::padstools
