#include "common/equal_text_groups.h"

#include "common/parallel_chunks.h"

#include <QHash>
#include <QStringView>

namespace partwright {

namespace {

// Per position, the first position of its chunk that holds an equal text: the chunks find their
// own repeats side by side, which leaves only each chunk's first texts to the list-wide pass.
std::vector<std::size_t> firstInChunk(const std::vector<QString>& texts, std::size_t minimumChunk) {
  std::vector<std::size_t> first(texts.size());
  forEachChunk(
      texts.size(),
      [&](std::size_t begin, std::size_t end) {
        QHash<QStringView, std::size_t> seen;
        for (std::size_t i = begin; i < end; ++i) {
          const auto found = seen.constFind(QStringView(texts[i]));
          if (found != seen.cend()) {
            first[i] = *found;
          } else {
            seen.insert(QStringView(texts[i]), i);
            first[i] = i;
          }
        }
      },
      minimumChunk);
  return first;
}

}  // namespace

EqualTextGroups groupEqualTexts(const std::vector<QString>& texts, std::size_t minimumChunk) {
  const std::vector<std::size_t> first = firstInChunk(texts, minimumChunk);
  EqualTextGroups groups;
  groups.groupOf.resize(texts.size());
  // In list order, so that a group is numbered where its text first stands in the whole list.
  QHash<QStringView, std::size_t> groupOfText;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (first[i] != i) continue;
    auto found = groupOfText.constFind(QStringView(texts[i]));
    if (found == groupOfText.cend()) {
      found = groupOfText.insert(QStringView(texts[i]), groups.firstOfGroup.size());
      groups.firstOfGroup.push_back(i);
    }
    groups.groupOf[i] = *found;
  }
  // A repeat reads the group of its chunk's first text, which the pass above has settled.
  forEachChunk(
      texts.size(),
      [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
          if (first[i] != i) groups.groupOf[i] = groups.groupOf[first[i]];
        }
      },
      minimumChunk);
  return groups;
}

}  // namespace partwright
