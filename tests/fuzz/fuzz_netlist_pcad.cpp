// Any bytes given as an OrCAD PCAD netlist: decoding, line splitting and the line rule must neither
// crash nor read out of bounds, whatever the file holds.
#include "common/text_codec.h"
#include "readers/pcad_netlist.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  partwright::readers::LineSource lines(partwright::decodeText(bytes).text);
  const auto entries = partwright::readers::PcadNetlist::read(lines);
  const auto hasLineEnd = [](const QString& field) {
    return field.contains(u'\n') || field.contains(u'\r');
  };
  for (const auto& entry : entries) {
    // Every field is cut from lines: no line end can be inside it.
    if (hasLineEnd(entry.designator) || hasLineEnd(entry.footprint) || hasLineEnd(entry.value)) {
      __builtin_trap();
    }
  }
  return 0;
}
