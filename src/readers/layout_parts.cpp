#include "readers/layout_parts.h"

#include "common/parallel_chunks.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace partwright::readers {

namespace pads = automation::pads;

namespace {

using LayerNames = std::vector<std::pair<int, QString>>;

LayerNames layerNamesInUse(const std::vector<pads::BoardPart>& board,
                           const std::function<QString(int)>& layerName) {
  LayerNames names;
  for (const pads::BoardPart& part : board) {
    const auto known = std::find_if(names.begin(), names.end(),
                                    [&](const auto& entry) { return entry.first == part.layer; });
    if (known == names.end()) names.emplace_back(part.layer, layerName(part.layer));
  }
  return names;
}

// Copies of the names with texts of their own: every part holds its layer's name, and parts made
// on different threads would otherwise all count their holds on one shared text.
LayerNames ownCopies(const LayerNames& names) {
  LayerNames copies;
  for (const auto& [layer, name] : names) {
    copies.emplace_back(layer, QString(name.constData(), name.size()));
  }
  return copies;
}

const QString& nameOf(const LayerNames& names, int layer) {
  return std::find_if(names.begin(), names.end(),
                      [&](const auto& entry) { return entry.first == layer; })
      ->second;
}

// Attributes.Item(name).Value: the first attribute of exactly that name.
std::optional<QString> attributeValue(const pads::BoardPart& part, const QString& name) {
  for (const auto& [attribute, value] : part.attributes) {
    if (attribute == name) return value;
  }
  return std::nullopt;
}

LayoutPart layoutPart(pads::BoardPart& p, const QString& layerName, const QString& exportName,
                      bool positions) {
  return {attributeValue(p, QStringLiteral("Value")),
          std::move(p.decal),
          std::move(p.name),
          attributeValue(p, exportName),
          p.pins,
          layerName,
          p.orientation,
          positions ? p.positionX : p.centerX,
          positions ? p.positionY : p.centerY,
          p.smd,
          p.glued};
}

}  // namespace

std::vector<LayoutPart> layoutParts(std::vector<pads::BoardPart> board,
                                    const std::function<QString(int)>& layerName,
                                    const QString& exportName, bool positions) {
  const LayerNames names = layerNamesInUse(board, layerName);
  std::vector<LayoutPart> parts(board.size());
  // Plain records into plain records, each chunk on its own positions.
  forEachChunk(board.size(), [&](std::size_t begin, std::size_t end) {
    const LayerNames local = ownCopies(names);
    for (std::size_t i = begin; i < end; ++i) {
      pads::BoardPart& p = board[i];
      parts[i] = layoutPart(p, nameOf(local, p.layer), exportName, positions);
    }
  });
  return parts;
}

}  // namespace partwright::readers
