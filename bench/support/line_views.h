#pragma once

#include <QByteArray>

#include <cstring>
#include <string_view>
#include <vector>

namespace partwright::bench {

// The fastest honest way to have a file's lines: the bytes read whole, each line a view into them,
// cut at LF by memchr. The reference for every reader that starts from a netlist.
inline std::vector<std::string_view> lineViews(const QByteArray& bytes) {
  std::vector<std::string_view> lines;
  const char* at = bytes.constData();
  const char* const end = at + bytes.size();
  while (at < end) {
    const void* newline = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
    const char* stop = newline ? static_cast<const char*>(newline) : end;
    lines.emplace_back(at, static_cast<std::size_t>(stop - at));
    at = stop + 1;
  }
  return lines;
}

}  // namespace partwright::bench
