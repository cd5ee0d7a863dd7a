#pragma once

// The shared body of the netlist fuzz targets: any bytes given as a netlist of FORMAT. Decoding,
// line splitting and the line rule must neither crash nor read out of bounds, whatever the file
// holds, and every field is cut from lines, so no line end can be inside one.
#include "common/text_codec.h"
#include "readers/line_source.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace partwright::fuzz {

template <typename Format>
int readNetlistBytes(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  readers::LineSource lines(decodeText(bytes).text);
  const auto entries = Format::read(lines);
  const auto hasLineEnd = [](const QString& field) {
    return field.contains(u'\n') || field.contains(u'\r');
  };
  for (const auto& entry : entries) {
    if (hasLineEnd(entry.designator) || hasLineEnd(entry.footprint) || hasLineEnd(entry.value)) {
      __builtin_trap();
    }
  }
  return 0;
}

}  // namespace partwright::fuzz
