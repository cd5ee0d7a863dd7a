#include "common/parallel_chunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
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

// The threads are kept between lists: many lists in a row, lists cut inside a chunk and lists
// cut by two threads at once all finish with every position visited once.
TEST(ParallelChunks, ListsInARowInsideAChunkAndFromTwoThreads) {
  const auto countVisits = [](std::size_t count, std::size_t minimumChunk) {
    std::atomic<std::size_t> visits = 0;
    forEachChunk(
        count, [&](std::size_t begin, std::size_t end) { visits += end - begin; }, minimumChunk);
    return visits.load();
  };
  for (int round = 0; round < 200; ++round) ASSERT_EQ(countVisits(5000, 100), 5000u);

  std::atomic<std::size_t> inner = 0;
  forEachChunk(
      64,
      [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) inner += countVisits(1000, 10);
      },
      1);
  EXPECT_EQ(inner.load(), 64u * 1000u);

  std::size_t first = 0;
  std::size_t second = 0;
  std::thread other([&] {
    for (int round = 0; round < 50; ++round) first += countVisits(20000, 100);
  });
  for (int round = 0; round < 50; ++round) second += countVisits(20000, 100);
  other.join();
  EXPECT_EQ(first, 50u * 20000u);
  EXPECT_EQ(second, 50u * 20000u);
}

}  // namespace
}  // namespace partwright
