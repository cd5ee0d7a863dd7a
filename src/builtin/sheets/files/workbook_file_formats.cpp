/*
 * Picks a reader for a workbook file from its first bytes and suffix, and lets only .xlsx be
 * written. load reads the whole file, asks formatOf, hands over to one reader and then stamps the
 * path on the result. Readers report a bare reason, and load puts the path in front of it.
 */
#include "builtin/sheets/files/workbook_file_formats.h"

#include "automation/automation_error.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/csv_reader.h"
#include "builtin/sheets/files/xls_reader.h"
#include "builtin/sheets/files/xlsx_reader.h"
#include "builtin/sheets/files/xlsx_writer.h"

#include <QFile>
#include <QFileInfo>

namespace partwright::builtin::sheets {

namespace {

using automation::AutomationError;
using automation::ErrorCode;

const QByteArray kZipSignature("PK\x03\x04", 4);
// An archive without entries begins with this end record instead of a file header.
const QByteArray kEmptyZipSignature("PK\x05\x06", 4);
const QByteArray kOleSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

}  // namespace

WorkbookFileFormats::Format WorkbookFileFormats::formatOf(const QByteArray& head,
                                                          const QString& path) {
  // Content wins over the name: zip bytes in "a.xls" give Xlsx. The suffix counts only when no
  // signature matches, and anything left over, such as "notes.txt", is read as Csv.
  if (head.startsWith(kZipSignature) || head.startsWith(kEmptyZipSignature)) return Format::Xlsx;
  if (head.startsWith(kOleSignature)) return Format::Xls;
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"xlsx" || suffix == u"xlsm") return Format::Xlsx;
  if (suffix == u"xls" || suffix == u"et") return Format::Xls;
  return Format::Csv;
}

std::unique_ptr<WorkbookModel> WorkbookFileFormats::load(const QString& path) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  try {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      throw AutomationError(ErrorCode::Refused,
                            QStringLiteral("the file cannot be read (%1)").arg(file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    std::unique_ptr<WorkbookModel> workbook;
    // Eight bytes cover the longest signature; a shorter file just matches none.
    switch (formatOf(bytes.left(8), path)) {
      case Format::Xlsx:
        workbook = XlsxReader::read(bytes, name);
        break;
      case Format::Xls:
        // This reader gets the path, not the bytes, because a separate process opens the file
        // itself.
        workbook = XlsReader::read(path, name);
        break;
      case Format::Csv:
        workbook = CsvReader::read(bytes, name);
        break;
    }
    workbook->setFullPath(info.absoluteFilePath());
    // Cleared last, so that filling in the workbook does not count as an edit.
    workbook->setChanged(false);
    return workbook;
  } catch (const AutomationError& error) {
    // The open failure above passes through here too, so it gains the path like any reader's
    // refusal.
    throw AutomationError(ErrorCode::Refused,
                          QStringLiteral("Cannot open \"%1\": %2").arg(path, error.description()));
  } catch (const std::bad_alloc&) {
    throw AutomationError(ErrorCode::Refused,
                          QStringLiteral("Cannot open \"%1\": it is too large to read").arg(path));
  }
}

void WorkbookFileFormats::save(const WorkbookModel& workbook, const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  // Checked before the writer runs, so a refused save leaves an existing file untouched.
  // "Report.XLSX" passes; .xlsm is refused although load reads it.
  if (suffix != u"xlsx") {
    throw AutomationError(
        ErrorCode::Refused,
        QStringLiteral("Cannot save \"%1\": workbooks are saved as .xlsx only").arg(path));
  }
  XlsxWriter::write(workbook, path);
}

}  // namespace partwright::builtin::sheets
