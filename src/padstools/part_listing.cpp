#include "padstools/part_listing.h"

#include "handover/part_line.h"

#include <QSet>

namespace partwright::padstools {

PartListing listParts(const std::vector<ListedPart>& parts) {
  PartListing listing;
  QSet<QString> seen;
  for (const ListedPart& part : parts) {
    listing.names.append(part.name);
    const QString display = handover::displayValue(part.value);
    if (!seen.contains(display)) {
      seen.insert(display);
      listing.values.append(display);
    }
  }
  return listing;
}

QStringList distinctTexts(const QStringList& texts) {
  QStringList result;
  QSet<QString> seen;
  for (const QString& text : texts) {
    if (seen.contains(text)) continue;
    seen.insert(text);
    result.append(text);
  }
  return result;
}

}  // namespace partwright::padstools
