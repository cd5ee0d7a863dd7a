// The .xls reader on arbitrary bytes. An input that starts like an OLE compound file (the seeds:
// real .xls workbooks) goes through the whole reader: FreeXL in its own process, the answer read
// back. Whatever FreeXL does with it, the reader must refuse it with AutomationError or read it,
// never crash or hang. Any other input is taken as the reading process's answer itself, which
// the program must treat as untrusted too.

#include "automation/automation_error.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/xls_cell_stream.h"
#include "builtin/sheets/files/xls_reader.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const QByteArray kOleSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

void readThroughTheProcess(const QByteArray& bytes) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fuzz.xls"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) __builtin_trap();
  file.write(bytes);
  file.close();
  partwright::builtin::sheets::XlsReader::read(path, QStringLiteral("fuzz.xls"));
}

void decodeAnswer(const QByteArray& bytes) {
  using partwright::builtin::sheets::XlsCellStream;
  int cells = 0;
  const XlsCellStream::Reader reader{[](const QString&) {},
                                     [&](const XlsCellStream::Cell&) { ++cells; }};
  XlsCellStream::decode("PWXLS1" + bytes, reader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    if (bytes.startsWith(kOleSignature)) {
      readThroughTheProcess(bytes);
    } else {
      decodeAnswer(bytes);
    }
  } catch (const partwright::automation::AutomationError&) {
    // A refused file is the expected outcome for most inputs.
  }
  return 0;
}
