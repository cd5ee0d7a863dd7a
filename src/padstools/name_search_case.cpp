#include "padstools/name_search_case.h"

namespace partwright::padstools {

namespace {

std::optional<int> kindIndex(const QString& kind) {
  const QString kinds[] = {QStringLiteral("Part"), QStringLiteral("Net"), QStringLiteral("Pin"),
                           QStringLiteral("Decal")};
  for (int i = 0; i < 4; ++i) {
    if (kind == kinds[i]) return i;
  }
  return std::nullopt;
}

}  // namespace

std::optional<NameSearchCase> nameSearchCase(const QString& toolChoice, const QString& kind) {
  const auto index = kindIndex(kind);
  if (!index) return std::nullopt;
  if (toolChoice.contains(QStringLiteral("Layout"))) {
    return static_cast<NameSearchCase>(static_cast<int>(NameSearchCase::LayoutPart) + *index);
  }
  if (toolChoice.contains(QStringLiteral("Logic"))) {
    return static_cast<NameSearchCase>(static_cast<int>(NameSearchCase::LogicPart) + *index);
  }
  if ((toolChoice == QStringLiteral("选择软件") || toolChoice.isEmpty()) && *index == 0) {
    return NameSearchCase::BothParts;
  }
  return std::nullopt;
}

}  // namespace partwright::padstools
