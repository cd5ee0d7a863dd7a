#pragma once

#include "common/parallel_chunks.h"
#include "common/value.h"

#include <vector>

namespace partwright {

// Lets go of a long list's items side by side on every core, then empties the list. The texts of
// such a list are mostly shared with a sheet, so letting go of one costs a cache miss rather than
// a free; the cores take those misses at once. Without threads the list lets go of what is left
// itself.
template <typename T>
void releaseInChunks(std::vector<T>& items) {
  try {
    forEachChunk(items.size(), [&items](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) items[i] = T();
    });
  } catch (...) {
  }
  items.clear();
  items.shrink_to_fit();
}

// The same for a table's cells, row by row.
inline void releaseInChunks(ValueTable& table) {
  try {
    forEachChunk(static_cast<std::size_t>(table.rows()),
                 [&table](std::size_t begin, std::size_t end) {
                   for (std::size_t r = begin; r < end; ++r)
                     for (int c = 1; c <= table.columns(); ++c)
                       table.at(static_cast<int>(r) + 1, c) = Value();
                 });
  } catch (...) {
  }
  table = ValueTable();
}

}  // namespace partwright
