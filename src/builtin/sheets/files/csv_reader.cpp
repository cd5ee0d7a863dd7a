/*
 * Turns the bytes of a comma-separated file into a one-sheet workbook: the bytes are checked and
 * decoded, split into records, then stored as typed cells. Refusals are thrown as exceptions, so a
 * caller gets a complete workbook or none. Empty text yields a workbook whose single sheet has no
 * cells.
 */
#include "builtin/sheets/files/csv_reader.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/csv_parser.h"
#include "common/text_codec.h"
#include "common/typed_entry.h"

#include <QFileInfo>

namespace partwright::builtin::sheets {

namespace {

[[noreturn]] void refuse(const QString& reason) {
  throw automation::AutomationError(automation::ErrorCode::Refused, reason);
}

}  // namespace

QString CsvReader::sheetNameFor(const QString& fileName) {
  // Only the last extension is dropped: "parts.v2.csv" gives "parts.v2".
  QString name = QFileInfo(fileName).completeBaseName();
  for (QChar& c : name) {
    if (QStringView(u":\\/?*[]").contains(c)) c = u'_';
  }
  name = name.left(31);
  return name.isEmpty() ? QStringLiteral("Sheet1") : name;
}

std::unique_ptr<WorkbookModel> CsvReader::read(const QByteArray& bytes, const QString& fileName) {
  // Checked on the raw bytes before decoding; this also refuses UTF-16 text with ASCII characters,
  // which contains zero bytes.
  if (bytes.contains('\0')) refuse(QStringLiteral("the file holds binary data, not text"));
  const TextFile file = decodeText(bytes);
  if (file.hadInvalidBytes) {
    refuse(QStringLiteral("the file is neither UTF-8 nor GB18030 text"));
  }
  const std::vector<QStringList> records = CsvParser::parse(file.text);
  if (records.size() > static_cast<size_t>(automation::sheets::MaxRows)) {
    refuse(QStringLiteral("the file has more rows than a sheet holds (%1)")
               .arg(automation::sheets::MaxRows));
  }
  auto workbook = std::make_unique<WorkbookModel>(QFileInfo(fileName).fileName());
  const auto sheet = workbook->addSheet(sheetNameFor(fileName));
  int row = 0;
  for (const QStringList& record : records) {
    ++row;
    if (record.size() > automation::sheets::MaxColumns) {
      refuse(QStringLiteral("line %1 has more fields than a sheet has columns (%2)")
                 .arg(row)
                 .arg(automation::sheets::MaxColumns));
    }
    int column = 0;
    for (const QString& field : record) {
      ++column;
      // The column has already advanced, so "a,,b" stores cells in columns 1 and 3 and nothing in
      // 2.
      if (field.isEmpty()) continue;
      sheet->setCell(row, column, typedEntry(Value(field), false), FormatTable::DefaultId);
    }
  }
  workbook->setActiveSheetIndex(0);
  // Must come after addSheet, which marks the workbook changed; a freshly opened file counts as
  // unchanged.
  workbook->setChanged(false);
  return workbook;
}

}  // namespace partwright::builtin::sheets
