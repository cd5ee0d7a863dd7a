#include "common/equal_text_groups.h"

#include "common/parallel_chunks.h"

#include <QHash>

namespace partwright {

namespace {

// Per position, the first position of its chunk that holds an equal text: the chunks find their
// own repeats side by side, which leaves only each chunk's first texts to the list-wide pass.
std::vector<std::size_t> firstInChunk(std::size_t count,
                                      const std::function<QString(std::size_t)>& textAt,
                                      std::size_t minimumChunk) {
  std::vector<std::size_t> first(count);
  forEachChunk(
      count,
      [&](std::size_t begin, std::size_t end) {
        QHash<QString, std::size_t> seen;
        for (std::size_t i = begin; i < end; ++i) {
          QString text = textAt(i);
          const auto found = seen.constFind(text);
          if (found != seen.cend()) {
            first[i] = *found;
          } else {
            seen.insert(std::move(text), i);
            first[i] = i;
          }
        }
      },
      minimumChunk);
  return first;
}

}  // namespace

EqualTextGroups groupEqualTexts(std::size_t count,
                                const std::function<QString(std::size_t)>& textAt,
                                std::size_t minimumChunk) {
  const std::vector<std::size_t> first = firstInChunk(count, textAt, minimumChunk);
  EqualTextGroups groups;
  groups.groupOf.resize(count);
  // In list order, so that a group is numbered where its text first stands in the whole list.
  // Only a chunk's first texts are looked up here, each made once more; a repeat takes the group
  // of its chunk's first text, which stands before it.
  QHash<QString, std::size_t> groupOfText;
  for (std::size_t i = 0; i < count; ++i) {
    if (first[i] != i) {
      groups.groupOf[i] = groups.groupOf[first[i]];
      continue;
    }
    QString text = textAt(i);
    auto found = groupOfText.constFind(text);
    if (found == groupOfText.cend()) {
      found = groupOfText.insert(std::move(text), groups.firstOfGroup.size());
      groups.firstOfGroup.push_back(i);
    }
    groups.groupOf[i] = *found;
  }
  return groups;
}

}  // namespace partwright
