// The settings parser on arbitrary bytes: six values come out of any file, none holding a line
// end.

#include "app/settings_file.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace partwright::app;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const SettingsValues values = parseSettings(bytes);
  for (const QString& value : values) {
    if (value.contains(u'\r') || value.contains(u'\n')) __builtin_trap();
  }
  return 0;
}
