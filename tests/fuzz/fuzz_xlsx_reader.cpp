// The .xlsx reader on arbitrary bytes: it must refuse them with AutomationError, never crash.
// The first byte picks what the rest is: a whole package, or one part (sheet, styles, shared
// strings) placed in an otherwise valid package, so the XML readers get inputs past the zip
// layer too.

#include "automation/automation_error.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/xlsx_reader.h"

#include <QByteArray>
#include <QString>

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

void put16(QByteArray& out, unsigned value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>((value >> 8) & 0xFF));
}

void put32(QByteArray& out, unsigned long value) {
  put16(out, static_cast<unsigned>(value & 0xFFFF));
  put16(out, static_cast<unsigned>((value >> 16) & 0xFFFF));
}

// A zip archive of stored (uncompressed) entries.
QByteArray storedZip(const std::vector<std::pair<QByteArray, QByteArray>>& entries) {
  QByteArray out;
  QByteArray directory;
  for (const auto& [name, data] : entries) {
    const unsigned long crc =
        crc32(0, reinterpret_cast<const Bytef*>(data.constData()), static_cast<uInt>(data.size()));
    const auto offset = static_cast<unsigned long>(out.size());
    put32(out, 0x04034b50);
    put16(out, 20);
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    put32(out, crc);
    put32(out, static_cast<unsigned long>(data.size()));
    put32(out, static_cast<unsigned long>(data.size()));
    put16(out, static_cast<unsigned>(name.size()));
    put16(out, 0);
    out += name;
    out += data;
    put32(directory, 0x02014b50);
    put16(directory, 20);
    put16(directory, 20);
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put32(directory, crc);
    put32(directory, static_cast<unsigned long>(data.size()));
    put32(directory, static_cast<unsigned long>(data.size()));
    put16(directory, static_cast<unsigned>(name.size()));
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put32(directory, 0);
    put32(directory, offset);
    directory += name;
  }
  const auto directoryOffset = static_cast<unsigned long>(out.size());
  out += directory;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<unsigned>(entries.size()));
  put16(out, static_cast<unsigned>(entries.size()));
  put32(out, static_cast<unsigned long>(directory.size()));
  put32(out, directoryOffset);
  put16(out, 0);
  return out;
}

QByteArray packageWith(int slot, const QByteArray& part) {
  std::vector<std::pair<QByteArray, QByteArray>> entries{
      {"_rels/.rels",
       R"(<Relationships><Relationship Id="r1" Type="x/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
      {"xl/workbook.xml",
       R"(<workbook xmlns:r="r"><bookViews><workbookView activeTab="0"/></bookViews><sheets><sheet name="S" r:id="r1"/></sheets></workbook>)"},
      {"xl/_rels/workbook.xml.rels",
       R"(<Relationships><Relationship Id="r1" Type="x/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="r2" Type="x/styles" Target="styles.xml"/><Relationship Id="r3" Type="x/sharedStrings" Target="sharedStrings.xml"/></Relationships>)"},
      {"xl/worksheets/sheet1.xml",
       R"(<worksheet><sheetData><row r="1"><c r="A1" t="s" s="1"><v>0</v></c></row></sheetData></worksheet>)"},
      {"xl/styles.xml",
       R"(<styleSheet><fonts><font><b/></font></fonts><cellXfs><xf/><xf fontId="0"/></cellXfs></styleSheet>)"},
      {"xl/sharedStrings.xml", R"(<sst><si><t>x</t></si></sst>)"},
  };
  entries[static_cast<size_t>(slot)].second = part;
  return storedZip(entries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  QByteArray package;
  switch (data[0] % 4) {
    case 0:
      package = rest;
      break;
    case 1:
      package = packageWith(3, rest);
      break;
    case 2:
      package = packageWith(4, rest);
      break;
    default:
      package = packageWith(5, rest);
      break;
  }
  try {
    partwright::builtin::sheets::XlsxReader::read(package, QStringLiteral("fuzz.xlsx"));
  } catch (const partwright::automation::AutomationError&) {
    // A refused file is the expected outcome for most inputs.
  }
  return 0;
}
