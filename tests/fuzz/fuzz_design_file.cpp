// Any bytes given as a design file are either read or rejected with AutomationError; nothing else.
#include "automation/automation_error.h"
#include "builtin/pads/design_file_reader.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    partwright::builtin::pads::DesignFileReader::readText(text, QStringLiteral("fuzz.pcb"));
  } catch (const partwright::automation::AutomationError&) {
  }
  return 0;
}
