#pragma once

#include <cstddef>
#include <functional>

namespace partwright {

// Runs WORK(begin, end) over [0, COUNT) cut into neighbouring chunks, on as many threads as the
// machine has cores (the calling thread takes one). Below MINIMUMCHUNK positions a chunk is not
// worth a thread: a short list runs on the calling thread alone. WORK must only read what other
// chunks read and write what its own positions own. Returns when every chunk is done; the first
// exception a chunk threw is thrown again here.
void forEachChunk(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work,
                  std::size_t minimumChunk = 8192);

}  // namespace partwright
