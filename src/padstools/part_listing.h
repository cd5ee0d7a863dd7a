#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace partwright::padstools {

// One part as a listing reads it.
struct ListedPart {
  QString name;
  std::optional<QString> value;  // its attribute "Value"; none when it has none
};

// What a decal click or "Filter" puts into the name and value lists: every name in collection
// order, and each display value once, the first time it is met (compared exactly).
struct PartListing {
  QStringList names;
  QStringList values;
};

PartListing listParts(const std::vector<ListedPart>& parts);

// Each text once, in the order first met, compared exactly (decal names of "Loading").
QStringList distinctTexts(const QStringList& texts);

}  // namespace partwright::padstools
