#include "common/parallel_chunks.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace partwright {

namespace {

// Threads made once and kept waiting: a conversion cuts a dozen lists in a row, and starting
// threads for each cost more than a short list's work. One list at a time; a caller that finds
// the pool busy, or a chunk that cuts a list of its own, works through its chunks alone.
class ChunkPool {
 public:
  static ChunkPool& instance() {
    static ChunkPool pool;
    return pool;
  }

  void run(std::size_t chunks, const std::function<void(std::size_t)>& chunk) {
    if (insidePool_) {
      runAlone(chunks, chunk);
      return;
    }
    std::unique_lock<std::mutex> busy(busy_, std::try_to_lock);
    if (!busy.owns_lock()) {
      runAlone(chunks, chunk);
      return;
    }
    // The caller takes chunks too: a chunk of its own that cuts a list runs that list alone.
    insidePool_ = true;
    const struct LeavePool {
      ~LeavePool() { insidePool_ = false; }
    } leave;
    {
      const std::lock_guard<std::mutex> hold(lock_);
      job_ = &chunk;
      chunks_ = chunks;
      next_ = 0;
      unfinished_ = chunks;
      ++generation_;
    }
    wake_.notify_all();
    takeChunks();
    std::unique_lock<std::mutex> hold(lock_);
    done_.wait(hold, [this] { return unfinished_ == 0; });
    job_ = nullptr;
  }

 private:
  static void runAlone(std::size_t chunks, const std::function<void(std::size_t)>& chunk) {
    for (std::size_t i = 0; i < chunks; ++i) chunk(i);
  }

  ChunkPool() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 1; i < cores; ++i) workers_.emplace_back([this] { serve(); });
  }
  ~ChunkPool() {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      stopping_ = true;
    }
    wake_.notify_all();
    workers_.clear();  // joins
  }
  ChunkPool(const ChunkPool&) = delete;
  ChunkPool& operator=(const ChunkPool&) = delete;

  void serve() {
    insidePool_ = true;
    std::uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock<std::mutex> hold(lock_);
        wake_.wait(hold, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
      }
      takeChunks();
    }
  }

  // Takes chunks of the current list until none is left; the last one done wakes the caller.
  // Each chunk is taken under the lock with the list it belongs to, so a thread that finishes
  // late never runs a chunk of an earlier list against a later one.
  void takeChunks() {
    for (;;) {
      const std::function<void(std::size_t)>* job = nullptr;
      std::size_t chunk = 0;
      {
        const std::lock_guard<std::mutex> hold(lock_);
        if (job_ == nullptr || next_ >= chunks_) return;
        job = job_;
        chunk = next_++;
      }
      (*job)(chunk);
      const std::lock_guard<std::mutex> hold(lock_);
      if (--unfinished_ == 0) done_.notify_all();
    }
  }

  std::mutex busy_;  // held by the caller whose list the pool works on
  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(std::size_t)>* job_ = nullptr;
  std::size_t chunks_ = 0;
  std::size_t next_ = 0;
  std::size_t unfinished_ = 0;
  std::uint64_t generation_ = 0;
  bool stopping_ = false;
  std::vector<std::jthread> workers_;
  static thread_local bool insidePool_;
};

thread_local bool ChunkPool::insidePool_ = false;

std::size_t chunkCount(std::size_t count, std::size_t minimumChunk, std::size_t threads) {
  const std::size_t worthwhile = count / std::max<std::size_t>(minimumChunk, 1);
  return std::clamp<std::size_t>(worthwhile, 1, threads);
}

}  // namespace

void forEachChunk(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work,
                  std::size_t minimumChunk) {
  if (count == 0) return;
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t chunks = chunkCount(count, minimumChunk, cores);
  if (chunks == 1) {
    work(0, count);
    return;
  }
  const std::size_t step = (count + chunks - 1) / chunks;
  std::exception_ptr failure;
  std::mutex failureLock;
  ChunkPool::instance().run(chunks, [&](std::size_t chunk) {
    const std::size_t begin = chunk * step;
    if (begin >= count) return;
    try {
      work(begin, std::min(count, begin + step));
    } catch (...) {
      const std::lock_guard<std::mutex> hold(failureLock);
      if (!failure) failure = std::current_exception();
    }
  });
  if (failure) std::rethrow_exception(failure);
}

}  // namespace partwright
