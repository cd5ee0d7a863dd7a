// The .csv reader on arbitrary bytes: it must read them or refuse them with AutomationError,
// never crash.

#include "automation/automation_error.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/csv_reader.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    partwright::builtin::sheets::CsvReader::read(bytes, QStringLiteral("fuzz.csv"));
  } catch (const partwright::automation::AutomationError&) {
    // Binary data and text in neither encoding are refused.
  }
  return 0;
}
