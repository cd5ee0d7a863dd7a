#include "common/parallel_chunks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace partwright {
namespace {

// Every position is visited exactly once, whether the list is cut or runs on one thread.
TEST(ParallelChunks, VisitsEveryPositionOnce) {
  for (const std::size_t count :
       {std::size_t{0}, std::size_t{1}, std::size_t{100}, std::size_t{100003}}) {
    std::vector<int> visits(count, 0);
    forEachChunk(
        count,
        [&](std::size_t begin, std::size_t end) {
          for (std::size_t i = begin; i < end; ++i) ++visits[i];
        },
        1000);
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(visits[i], 1) << count << " at " << i;
  }
}

TEST(ParallelChunks, AChunkThatThrowsFailsTheWholeRun) {
  EXPECT_THROW(forEachChunk(
                   100000,
                   [](std::size_t begin, std::size_t) {
                     if (begin > 0) throw std::runtime_error("chunk failed");
                   },
                   1000),
               std::runtime_error);
}

}  // namespace
}  // namespace partwright
