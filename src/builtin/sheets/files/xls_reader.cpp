/*
 * Reads an .xls workbook by running a helper program on it and rebuilding the sheets from the cell
 * stream the helper prints. read first turns any end but a normal exit into a refusal, then lets
 * decode drive two callbacks, one adding sheets and one setting cells. They share the current
 * sheet, which is set before any cell arrives because decode rejects a cell without one. The
 * workbook reaches the caller only after the whole stream has decoded.
 */
#include "builtin/sheets/files/xls_reader.h"

#include "automation/automation_error.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/csv_reader.h"
#include "builtin/sheets/files/isolated_process.h"
#include "builtin/sheets/files/xls_cell_stream.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <cstring>

namespace partwright::builtin::sheets {

namespace {

// The reading process gets this long; its own CPU limit is shorter.
constexpr int kTimeoutMs = 90000;
// Far more than the largest .xls gives (65,536 rows of 256 short cells).
constexpr qint64 kMaxOutput = qint64(1) << 30;
const QString kHelperName = QStringLiteral("partwright-xls-reader");

// The reason is a phrase without the file's name; the caller that opened the file adds the path.
[[noreturn]] void refuse(const QString& reason) {
  throw automation::AutomationError(automation::ErrorCode::Refused, reason);
}

// Beside the program first, as installed; else where the build put it.
QString helperPath() {
  // The program's directory is known only while an application object exists; without one the
  // build's path is used.
  if (QCoreApplication::instance() != nullptr) {
    const QFileInfo beside(QDir(QCoreApplication::applicationDirPath()).filePath(kHelperName));
    if (beside.isExecutable()) return beside.absoluteFilePath();
  }
  return QStringLiteral(PARTWRIGHT_XLS_READER);
}

// Day 0 of the spreadsheet's 1900 date system, as its serial numbers count.
const QDate kEpoch(1899, 12, 30);

// Whole days since the epoch: 2000-01-01 gives 36526.
double serialOf(const QDate& date) { return static_cast<double>(kEpoch.daysTo(date)); }
// The share of the day gone by: 18:00 is 64,800,000 of 86,400,000 ms, so 0.75.
double serialOf(const QTime& time) { return time.msecsSinceStartOfDay() / 86400000.0; }

// Parses FreeXL's text into a serial number and sets FORMAT to match: "2000-01-01 12:00:00" gives
// 36526.5. Text that does not parse comes back unchanged with FORMAT left empty, so the cell keeps
// its words and the default format.
Value timeValue(const XlsCellStream::Cell& cell, QString& format) {
  const QString& text = cell.text;
  switch (cell.kind) {
    case XlsCellStream::Kind::Date: {
      const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
      if (!date.isValid()) return text;
      format = QStringLiteral("yyyy-mm-dd");
      return serialOf(date);
    }
    case XlsCellStream::Kind::DateTime: {
      const QDateTime stamp = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      if (!stamp.isValid()) return text;
      // The two patterns differ in case: Qt writes months as MM and minutes as mm, while the cell
      // format uses mm for both.
      format = QStringLiteral("yyyy-mm-dd hh:mm:ss");
      return serialOf(stamp.date()) + serialOf(stamp.time());
    }
    // Only Time gets here, since the cell callback handles Number and Text itself.
    default: {
      const QTime time = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
      if (!time.isValid()) return text;
      format = QStringLiteral("hh:mm:ss");
      return serialOf(time);
    }
  }
}

// A name the workbook can take: unique without case, as sheet names must be.
QString uniqueSheetName(const WorkbookModel& workbook, QString name, int index) {
  name = CsvReader::sheetNameFor(name + QStringLiteral(".x"));
  // INDEX counts the sheets already added, so a later sheet that comes out as Sheet1 is named by
  // its place: index 2 gives Sheet3.
  if (name == QStringLiteral("Sheet1") && index > 0)
    name = QStringLiteral("Sheet%1").arg(index + 1);
  const QString base = name;
  for (int n = 2; workbook.findSheet(name); ++n) {
    const QString suffix = QStringLiteral(" (%1)").arg(n);
    // Sheet names hold at most 31 characters, so the base is cut to make room: " (2)" leaves 27 of
    // them, " (10)" leaves 26. Cutting from the base each time keeps suffixes from piling up.
    name = base.left(31 - suffix.size()) + suffix;
  }
  return name;
}

// What the reading process's end means for the user.
[[noreturn]] void refuseFor(const IsolatedProcess::Result& result, const QString& helper) {
  switch (result.end) {
    case IsolatedProcess::End::NotStarted:
      refuse(QStringLiteral("the .xls reader %1 cannot be started (%2)")
                 .arg(helper, QString::fromLocal8Bit(std::strerror(result.code))));
    case IsolatedProcess::End::TimedOut:
      refuse(QStringLiteral("reading it takes longer than %1 seconds").arg(kTimeoutMs / 1000));
    case IsolatedProcess::End::TooMuchOutput:
      refuse(QStringLiteral("it holds more than an .xls workbook can"));
    case IsolatedProcess::End::Crashed:
      if (result.code == SIGXCPU) {
        refuse(QStringLiteral("reading it takes longer than the .xls reader may run"));
      }
      refuse(QStringLiteral("the .xls reader broke down on it (signal %1): the file is damaged or "
                            "made to break readers")
                 .arg(result.code));
    case IsolatedProcess::End::Exited:
      break;
  }
  refuse(QStringLiteral("the .xls reader gave no complete answer for this file"));
}

}  // namespace

std::unique_ptr<WorkbookModel> XlsReader::read(const QString& path, const QString& name) {
  const QString helper = helperPath();
  const IsolatedProcess::Result result =
      IsolatedProcess::run(helper, {QFileInfo(path).absoluteFilePath()}, kTimeoutMs, kMaxOutput);
  // The exit code is not looked at: a helper that failed midway leaves a stream without its end
  // record, and decode throws on that.
  if (result.end != IsolatedProcess::End::Exited) refuseFor(result, helper);
  auto workbook = std::make_unique<WorkbookModel>(name);
  auto& formats = workbook->formats();
  std::shared_ptr<SheetModel> sheet;
  XlsCellStream::Reader reader;
  reader.sheet = [&](const QString& sheetName) {
    sheet = workbook->addSheet(uniqueSheetName(*workbook, sheetName, workbook->sheetCount()));
  };
  reader.cell = [&](const XlsCellStream::Cell& cell) {
    Value value;
    QString numberFormat;
    switch (cell.kind) {
      case XlsCellStream::Kind::Number:
        value = cell.number;
        break;
      case XlsCellStream::Kind::Text:
        value = cell.text;
        break;
      default:
        value = timeValue(cell, numberFormat);
        break;
    }
    // Numbers, texts and dates that did not parse keep the default format; only a parsed date or
    // time gets one of its own.
    FormatId format = FormatTable::DefaultId;
    if (!numberFormat.isEmpty()) {
      CellFormat dated;
      dated.numberFormat = numberFormat;
      format = formats.intern(dated);
    }
    sheet->setCell(cell.row, cell.column, value, format);
  };
  const QString refusal = XlsCellStream::decode(result.output, reader);
  // Sheets may already have been added by now; throwing discards the half-built workbook.
  if (!refusal.isEmpty()) refuse(refusal);
  // A stream with only the magic and the end record decodes without error, yet gives no sheet to
  // activate below.
  if (workbook->sheetCount() == 0) refuse(QStringLiteral("the workbook has no worksheet"));
  workbook->setActiveSheetIndex(0);
  workbook->setChanged(false);
  return workbook;
}

}  // namespace partwright::builtin::sheets
