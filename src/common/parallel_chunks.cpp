#include "common/parallel_chunks.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace partwright {

namespace {

std::size_t threadCount(std::size_t count, std::size_t minimumChunk) {
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t worthwhile = count / std::max<std::size_t>(minimumChunk, 1);
  return std::clamp<std::size_t>(worthwhile, 1, cores);
}

}  // namespace

void forEachChunk(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work,
                  std::size_t minimumChunk) {
  if (count == 0) return;
  const std::size_t threads = threadCount(count, minimumChunk);
  if (threads == 1) {
    work(0, count);
    return;
  }
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto run = [&](std::size_t begin, std::size_t end) {
    try {
      work(begin, end);
    } catch (...) {
      const std::lock_guard<std::mutex> hold(failureLock);
      if (!failure) failure = std::current_exception();
    }
  };
  const std::size_t step = (count + threads - 1) / threads;
  std::vector<std::jthread> helpers;
  helpers.reserve(threads - 1);
  for (std::size_t begin = step; begin < count; begin += step) {
    helpers.emplace_back(run, begin, std::min(count, begin + step));
  }
  run(0, std::min(count, step));
  helpers.clear();  // joins
  if (failure) std::rethrow_exception(failure);
}

}  // namespace partwright
