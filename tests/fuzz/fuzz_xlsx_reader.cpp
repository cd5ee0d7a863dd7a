// The .xlsx reader on arbitrary bytes: it must refuse them with AutomationError, never crash.
// An input that starts like a zip archive (the seeds: real packages) is a whole package. For any
// other, the first byte picks what the rest is: a whole package, or one part (sheet, styles,
// shared strings) placed in an otherwise valid package, so the XML readers get inputs past the
// zip layer too; and how that part is packed: stored, deflated, or the rest taken as the deflated
// stream itself, so that a few bytes can inflate to a bomb and the bounds on expansion are tried.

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

enum class Packing { Stored, Deflated, RawStream };

// Raw deflate (no zlib header), as zip entries hold it.
QByteArray deflated(const QByteArray& data) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))),
                 '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(static_cast<qsizetype>(stream.total_out));
  deflateEnd(&stream);
  return out;
}

struct Entry {
  QByteArray name;
  QByteArray data;
  Packing packing = Packing::Stored;
};

// A zip archive of the entries, each packed as it says. A raw stream is declared with its own
// length as the unpacked size and no checksum: only the inflation itself is on trial.
QByteArray zipOf(const std::vector<Entry>& entries) {
  QByteArray out;
  QByteArray directory;
  for (const auto& entry : entries) {
    const QByteArray& name = entry.name;
    const QByteArray& data = entry.data;
    unsigned long crc = 0;
    QByteArray packed = data;
    unsigned method = 0;
    if (entry.packing != Packing::RawStream) {
      crc = crc32(0, reinterpret_cast<const Bytef*>(data.constData()),
                  static_cast<uInt>(data.size()));
    }
    if (entry.packing == Packing::Deflated) packed = deflated(data);
    if (entry.packing != Packing::Stored) method = 8;
    const auto offset = static_cast<unsigned long>(out.size());
    put32(out, 0x04034b50);
    put16(out, 20);
    put16(out, 0);
    put16(out, method);
    put16(out, 0);
    put16(out, 0);
    put32(out, crc);
    put32(out, static_cast<unsigned long>(packed.size()));
    put32(out, static_cast<unsigned long>(data.size()));
    put16(out, static_cast<unsigned>(name.size()));
    put16(out, 0);
    out += name;
    out += packed;
    put32(directory, 0x02014b50);
    put16(directory, 20);
    put16(directory, 20);
    put16(directory, 0);
    put16(directory, method);
    put16(directory, 0);
    put16(directory, 0);
    put32(directory, crc);
    put32(directory, static_cast<unsigned long>(packed.size()));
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

QByteArray packageWith(int slot, const QByteArray& part, Packing packing) {
  std::vector<Entry> entries{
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
  for (Entry& entry : entries) {
    if (packing == Packing::Deflated) entry.packing = Packing::Deflated;
  }
  entries[static_cast<size_t>(slot)].data = part;
  entries[static_cast<size_t>(slot)].packing = packing;
  return zipOf(entries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const QByteArray whole(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QByteArray package;
  if (whole.startsWith("PK")) {
    package = whole;
  } else {
    const QByteArray rest = whole.sliced(1);
    const int slot = data[0] % 4;
    const int packingCode = (data[0] >> 2) % 3;
    const Packing packing = packingCode == 0   ? Packing::Stored
                            : packingCode == 1 ? Packing::Deflated
                                               : Packing::RawStream;
    package = slot == 0 ? rest : packageWith(slot + 2, rest, packing);
  }
  try {
    partwright::builtin::sheets::XlsxReader::read(package, QStringLiteral("fuzz.xlsx"));
  } catch (const partwright::automation::AutomationError&) {
    // A refused file is the expected outcome for most inputs.
  }
  return 0;
}
