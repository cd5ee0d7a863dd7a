// partwright-xls-reader FILE: reads an .xls workbook with FreeXL and writes its sheets and cell
// values to standard output as an XlsCellStream. FreeXL can crash, overread and leak on crafted
// files; in a process of its own, with bounded memory and time, that costs the program only this
// process, and the program turns the failure into a message.

#include "builtin/sheets/files/xls_cell_stream.h"

#include <QFile>
#include <QString>

#include <freexl.h>
#include <sys/resource.h>

#include <cstdio>

namespace {

using partwright::builtin::sheets::XlsCellStream;

// Far above what FreeXL needs for the largest .xls (65,536 rows of 256 columns).
constexpr rlim_t kMemoryBytes = rlim_t(2) << 30;
// This is processor time, not time on the clock: waiting for the disk does not count towards it.
constexpr rlim_t kCpuSeconds = 60;

// Must run before FreeXL touches the file. Soft and hard limits are equal, so the process cannot
// simply raise them again. Past the address space limit allocations fail, which surfaces as
// FreeXL's memory error or as bad_alloc, and main turns both into a refusal.
void limitResources() {
  const rlimit memory{kMemoryBytes, kMemoryBytes};
  setrlimit(RLIMIT_AS, &memory);
  const rlimit cpu{kCpuSeconds, kCpuSeconds};
  setrlimit(RLIMIT_CPU, &cpu);
  // A crash on a damaged file leaves no core dump behind.
  const rlimit core{0, 0};
  setrlimit(RLIMIT_CORE, &core);
}

// Gives a phrase, not a full sentence, because the program puts the file's path in front of it.
// Codes without a phrase of their own keep their number in the message.
QString describe(int code) {
  switch (code) {
    case FREEXL_FILE_NOT_FOUND:
      return QStringLiteral("the file cannot be opened");
    case FREEXL_INSUFFICIENT_MEMORY:
      return QStringLiteral("there is not enough memory to read it");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
      return QStringLiteral("it is not an .xls workbook");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
      return QStringLiteral("it holds no workbook stream");
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER:
      return QStringLiteral("its text is in a character set that cannot be read");
    case FREEXL_CRAFTED_FILE:
      return QStringLiteral("it is severely damaged");
    default:
      return QStringLiteral("it is damaged (error %1 in the .xls structure)").arg(code);
  }
}

// Thrown to give up on the file; unwinding closes the FreeXL handle before main writes the reason
// to the stream.
struct Refusal {
  QString reason;
};

void check(int code) {
  if (code != FREEXL_OK) throw Refusal{describe(code)};
}

// Walks the active sheet's grid row by row and writes only cells that hold something, so the
// stream stays small for a sparse sheet.
void readSheet(const void* handle, XlsCellStream::Writer& out) {
  unsigned int rows = 0;
  unsigned short columns = 0;
  check(freexl_worksheet_dimensions(handle, &rows, &columns));
  // Stops an absurd row count before the loop starts walking it.
  if (rows > 1048576u) throw Refusal{describe(FREEXL_CRAFTED_FILE)};
  for (unsigned int row = 0; row < rows; ++row) {
    for (unsigned short column = 0; column < columns; ++column) {
      FreeXL_CellValue value{};
      check(freexl_get_cell_value(handle, row, column, &value));
      XlsCellStream::Cell cell;
      // FreeXL counts from 0 and the stream from 1, so its first cell goes out as row 1, column 1.
      cell.row = static_cast<int>(row) + 1;
      cell.column = column + 1;
      switch (value.type) {
        case FREEXL_CELL_INT:
          // The kind needs no setting here, since a Cell starts out as Number.
          cell.number = static_cast<double>(value.value.int_value);
          break;
        case FREEXL_CELL_DOUBLE:
          cell.number = value.value.double_value;
          break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
          cell.kind = XlsCellStream::Kind::Text;
          break;
        case FREEXL_CELL_DATE:
          cell.kind = XlsCellStream::Kind::Date;
          break;
        case FREEXL_CELL_DATETIME:
          cell.kind = XlsCellStream::Kind::DateTime;
          break;
        case FREEXL_CELL_TIME:
          cell.kind = XlsCellStream::Kind::Time;
          break;
        default:
          // Empty cells and other types go on to the next column; the reader treats a cell it
          // never hears of as blank.
          continue;
      }
      if (cell.kind != XlsCellStream::Kind::Number) {
        // text_value shares a union with the numbers, so it is looked at only for the text-like
        // kinds.
        if (value.value.text_value == nullptr || *value.value.text_value == '\0') continue;
        cell.text = QString::fromUtf8(value.value.text_value);
      }
      out.cell(cell);
    }
  }
}

void readWorkbook(const char* path, XlsCellStream::Writer& out) {
  const void* handle = nullptr;
  const int opened = freexl_open(path, &handle);
  // FreeXL asks for a close even after a failed open; the process ends soon after anyway.
  struct Closer {
    const void*& handle;
    ~Closer() {
      if (handle != nullptr) freexl_close(handle);
    }
  } closer{handle};
  // Checked only once the closer exists, so a failed open that left a handle still closes it.
  check(opened);
  unsigned int info = 0;
  // Asked before any sheet is read, so a protected workbook gets this reason and not a damage
  // report. A query that fails is not itself a refusal.
  if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
      info == FREEXL_BIFF_OBFUSCATED) {
    throw Refusal{QStringLiteral("the workbook is protected by a password")};
  }
  check(freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &info));
  if (info == 0) throw Refusal{QStringLiteral("the workbook has no worksheet")};
  // The second bound keeps the casts to unsigned short from wrapping round to sheet 0.
  for (unsigned int index = 0; index < info && index <= 0xFFFF; ++index) {
    const char* name = nullptr;
    check(freexl_get_worksheet_name(handle, static_cast<unsigned short>(index), &name));
    // The dimension and cell calls in readSheet act on the selected sheet, so the selection comes
    // first. The sheet record must also precede its cells, because decode rejects a cell without a
    // sheet.
    check(freexl_select_active_worksheet(handle, static_cast<unsigned short>(index)));
    out.sheet(name != nullptr ? QString::fromUtf8(name) : QString());
    readSheet(handle, out);
  }
}

}  // namespace

int main(int argc, char** argv) {
  limitResources();
  if (argc != 2) {
    std::fputs("usage: partwright-xls-reader FILE\n", stderr);
    return 2;
  }
  QFile output;
  if (!output.open(stdout, QIODevice::WriteOnly)) return 2;
  XlsCellStream::Writer out(output);
  try {
    readWorkbook(argv[1], out);
    // Reached only when every sheet was read, so the end record vouches for a complete workbook.
    // On a refusal the records already written stay in the stream, and the refusal record ends it.
    out.finish();
  } catch (const Refusal& refusal) {
    out.refuse(refusal.reason);
  } catch (const std::bad_alloc&) {
    out.refuse(describe(FREEXL_INSUFFICIENT_MEMORY));
  }
  output.flush();
  // A refused file still exits with 0, as its reason travels in the stream; 1 means that writing
  // the stream failed.
  return out.ok() ? 0 : 1;
}
