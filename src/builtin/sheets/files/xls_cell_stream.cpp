/*
 * Encodes and decodes the records that pass from the reading process to the program: a magic, then
 * sheets each followed by their cells, closed by one end or refusal record. Writer and decode must
 * agree on field order, integer widths and stream version, so a change to one needs the same
 * change in the other. decode calls back as it goes, so callbacks may already have run when it
 * throws or returns a refusal.
 */
#include "builtin/sheets/files/xls_cell_stream.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/sheet_constants.h"

#include <QDataStream>
#include <QIODevice>

namespace partwright::builtin::sheets {

namespace {

// Each record starts with one of these tags.
constexpr std::uint8_t kSheet = 'S';
constexpr std::uint8_t kCell = 'C';
constexpr std::uint8_t kEnd = 'E';
constexpr std::uint8_t kRefused = 'R';
const QByteArray kMagic("PWXLS1");

constexpr QDataStream::Version kVersion = QDataStream::Qt_6_0;

[[noreturn]] void broken() {
  throw automation::AutomationError(
      automation::ErrorCode::Refused,
      QStringLiteral("the .xls reader gave no complete answer for this file"));
}

}  // namespace

struct XlsCellStream::Writer::Data {
  explicit Data(QIODevice& device) : stream(&device) { stream.setVersion(kVersion); }
  QDataStream stream;
};

XlsCellStream::Writer::Writer(QIODevice& device) : data_(new Data(device)) {
  // Written raw, without the length prefix that << would add, so decode can compare it with the
  // first bytes.
  data_->stream.writeRawData(kMagic.constData(), static_cast<int>(kMagic.size()));
}

XlsCellStream::Writer::~Writer() { delete data_; }

void XlsCellStream::Writer::sheet(const QString& name) { data_->stream << kSheet << name; }

// The kind goes before the value because it tells decode whether a double or a string follows.
void XlsCellStream::Writer::cell(const Cell& cell) {
  data_->stream << kCell << static_cast<qint32>(cell.row) << static_cast<qint32>(cell.column)
                << static_cast<std::uint8_t>(cell.kind);
  if (cell.kind == Kind::Number) {
    data_->stream << cell.number;
  } else {
    data_->stream << cell.text;
  }
}

void XlsCellStream::Writer::finish() { data_->stream << kEnd; }

void XlsCellStream::Writer::refuse(const QString& reason) { data_->stream << kRefused << reason; }

// A QDataStream keeps its first error, so one call at the end covers all the records written.
bool XlsCellStream::Writer::ok() const { return data_->stream.status() == QDataStream::Ok; }

QString XlsCellStream::decode(const QByteArray& bytes, const Reader& reader) {
  if (!bytes.startsWith(kMagic)) broken();
  QDataStream stream(bytes.sliced(kMagic.size()));
  stream.setVersion(kVersion);
  bool inSheet = false;
  for (;;) {
    std::uint8_t tag = 0;
    stream >> tag;
    // Running out of bytes before an end record lands here, so a stream cut between two records is
    // not taken for a whole workbook.
    if (stream.status() != QDataStream::Ok) broken();
    if (tag == kEnd) return QString();
    if (tag == kRefused) {
      QString reason;
      stream >> reason;
      if (stream.status() != QDataStream::Ok) broken();
      // An empty return means success, so a refusal without a reason must be given one.
      return reason.isEmpty() ? QStringLiteral("it cannot be read") : reason;
    }
    if (tag == kSheet) {
      QString name;
      stream >> name;
      if (stream.status() != QDataStream::Ok) broken();
      reader.sheet(name);
      inSheet = true;
      continue;
    }
    if (tag != kCell || !inSheet) broken();
    qint32 row = 0;
    qint32 column = 0;
    std::uint8_t kind = 0;
    stream >> row >> column >> kind;
    Cell cell;
    cell.row = row;
    cell.column = column;
    // A kind outside the enum is read as text here and turned down by the check below before the
    // callback sees it.
    cell.kind = static_cast<Kind>(kind);
    if (cell.kind == Kind::Number) {
      stream >> cell.number;
    } else {
      stream >> cell.text;
    }
    // Number to Time are 1 to 5, so a kind of 0 or 6 is malformed, as is a row or column of 0.
    if (stream.status() != QDataStream::Ok || row < 1 || row > automation::sheets::MaxRows ||
        column < 1 || column > automation::sheets::MaxColumns || kind < 1 ||
        kind > static_cast<std::uint8_t>(Kind::Time)) {
      broken();
    }
    reader.cell(cell);
  }
}

}  // namespace partwright::builtin::sheets
