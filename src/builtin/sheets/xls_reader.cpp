/*
 * Loads a binary .xls workbook through FreeXL into a new WorkbookModel. The file is opened,
 * checked for password protection and for having sheets, and then each sheet is named, selected in
 * the handle and read cell by cell. Dates and times arrive from FreeXL as text and are turned back
 * into serial numbers with a matching number format. A failing FreeXL call or a refused workbook
 * ends the read with an AutomationError, and the half-filled model and the handle are released as
 * the exception passes.
 */
#include "builtin/sheets/xls_reader.h"

#include "automation/automation_error.h"
#include "automation/spreadsheet/sheet_constants.h"
#include "builtin/sheets/csv_reader.h"
#include "builtin/sheets/workbook_model.h"

#include <QDateTime>
#include <QFile>

#include <freexl.h>

namespace partwright::builtin::sheets {

namespace {

[[noreturn]] void refuse(const QString& reason) {
  throw automation::AutomationError(automation::ErrorCode::Refused, reason);
}

// Codes with the same meaning for the user share one sentence; the rest fall to the default, which
// keeps the number so the cause can still be looked up.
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

// Closes the FreeXL handle on every path, as FreeXL asks even after a failed open.
class Handle {
 public:
  Handle() = default;
  ~Handle() {
    // The pointer stays null when FreeXL never stored a handle, and then there is nothing to
    // close.
    if (handle_ != nullptr) freexl_close(handle_);
  }
  // A copy would close the same FreeXL handle twice.
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  const void** out() { return &handle_; }
  const void* get() const { return handle_; }

 private:
  const void* handle_ = nullptr;
};

void check(int code) {
  if (code != FREEXL_OK) refuse(describe(code));
}

// Day 0 of the spreadsheet's 1900 date system, as its serial numbers count.
const QDate kEpoch(1899, 12, 30);

// Counts whole days from kEpoch: 1900-03-01 gives 61 and 2000-01-01 gives 36526.
double serialOf(const QDate& date) { return static_cast<double>(kEpoch.daysTo(date)); }
// A time is a fraction of the 86400000 milliseconds in a day: 06:00:00 is 21600000 / 86400000 =
// 0.25.
double serialOf(const QTime& time) { return time.msecsSinceStartOfDay() / 86400000.0; }

// FORMAT is set only when the text parses. Text that does not is returned unchanged and FORMAT
// stays empty, so the cell keeps what FreeXL gave as plain text.
Value timeValue(const FreeXL_CellValue& cell, QString& format) {
  const QString text = QString::fromUtf8(cell.value.text_value);
  switch (cell.type) {
    case FREEXL_CELL_DATE: {
      const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
      if (!date.isValid()) return text;
      format = QStringLiteral("yyyy-mm-dd");
      return serialOf(date);
    }
    case FREEXL_CELL_DATETIME: {
      const QDateTime stamp = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      if (!stamp.isValid()) return text;
      format = QStringLiteral("yyyy-mm-dd hh:mm:ss");
      // Day and fraction add up to one serial: 2000-01-01 06:00:00 becomes 36526 + 0.25 =
      // 36526.25.
      return serialOf(stamp.date()) + serialOf(stamp.time());
    }
    // Reached for FREEXL_CELL_TIME, the one other type readSheet passes in.
    default: {
      const QTime time = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
      if (!time.isValid()) return text;
      format = QStringLiteral("hh:mm:ss");
      return serialOf(time);
    }
  }
}

// FreeXL reads from the worksheet selected in the handle, so the caller must select the right one
// first.
void readSheet(const void* handle, SheetModel& sheet) {
  unsigned int rows = 0;
  unsigned short columns = 0;
  check(freexl_worksheet_dimensions(handle, &rows, &columns));
  // Refused before the loop starts; the limit also keeps the row number within the int that
  // setCell is given.
  if (rows > static_cast<unsigned>(automation::sheets::MaxRows))
    refuse(describe(FREEXL_CRAFTED_FILE));
  auto& formats = sheet.workbook().formats();
  for (unsigned int row = 0; row < rows; ++row) {
    for (unsigned short column = 0; column < columns; ++column) {
      FreeXL_CellValue cell{};
      check(freexl_get_cell_value(handle, row, column, &cell));
      Value value;
      QString numberFormat;
      switch (cell.type) {
        case FREEXL_CELL_INT:
          value = static_cast<double>(cell.value.int_value);
          break;
        case FREEXL_CELL_DOUBLE:
          value = cell.value.double_value;
          break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
          value = QString::fromUtf8(cell.value.text_value);
          break;
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
          value = timeValue(cell, numberFormat);
          break;
        // Other cell types leave the value empty and are skipped below.
        default:
          break;
      }
      // Cells without content are not stored, so a wide but sparse sheet does not fill the model
      // with blanks.
      if (value.isEmpty() || (value.isText() && value.text().isEmpty())) continue;
      FormatId format = FormatTable::DefaultId;
      if (!numberFormat.isEmpty()) {
        CellFormat dated;
        dated.numberFormat = numberFormat;
        // Only cells that parsed as a date or time get here; everything else keeps the default
        // format.
        format = formats.intern(dated);
      }
      // FreeXL counts rows and columns from 0, the model from 1.
      sheet.setCell(static_cast<int>(row) + 1, column + 1, value, format);
    }
  }
}

// A name the workbook can take: unique without case, as sheet names must be.
QString uniqueSheetName(const WorkbookModel& workbook, QString name, int index) {
  name = CsvReader::sheetNameFor(name + QStringLiteral(".x"));
  // "Sheet1" on a later sheet is renumbered by position: at index 2 it becomes "Sheet3".
  if (name == QStringLiteral("Sheet1") && index > 0)
    name = QStringLiteral("Sheet%1").arg(index + 1);
  const QString base = name;
  for (int n = 2; workbook.findSheet(name); ++n) {
    const QString suffix = QStringLiteral(" (%1)").arg(n);
    // Cut from the base rather than from the last attempt, so suffixes do not pile up: "Parts"
    // becomes "Parts (2)", then "Parts (3)". The base gives way to keep the result within 31
    // characters: " (2)" takes 4 and leaves 27.
    name = base.left(31 - suffix.size()) + suffix;
  }
  return name;
}

}  // namespace

std::unique_ptr<WorkbookModel> XlsReader::read(const QString& path, const QString& name) {
  Handle handle;
  // The handle is stored before the code is checked, so a failed open is still closed by Handle.
  check(freexl_open(QFile::encodeName(path).constData(), handle.out()));
  unsigned int info = 0;
  // A failure of this query is passed over; only a clear answer that the file is encrypted refuses
  // it.
  if (freexl_get_info(handle.get(), FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
      info == FREEXL_BIFF_OBFUSCATED) {
    refuse(QStringLiteral("the workbook is protected by a password"));
  }
  check(freexl_get_info(handle.get(), FREEXL_BIFF_SHEET_COUNT, &info));
  if (info == 0) refuse(QStringLiteral("the workbook has no worksheet"));
  auto workbook = std::make_unique<WorkbookModel>(name);
  for (unsigned int index = 0; index < info && index <= 0xFFFF; ++index) {
    const char* sheetName = nullptr;
    check(freexl_get_worksheet_name(handle.get(), static_cast<unsigned short>(index), &sheetName));
    // Must come before readSheet, whose FreeXL calls take no sheet index.
    check(freexl_select_active_worksheet(handle.get(), static_cast<unsigned short>(index)));
    const QString text = sheetName != nullptr ? QString::fromUtf8(sheetName) : QString();
    const auto sheet =
        workbook->addSheet(uniqueSheetName(*workbook, text, static_cast<int>(index)));
    readSheet(handle.get(), *sheet);
  }
  workbook->setActiveSheetIndex(0);
  // Comes after all the filling, so a freshly read workbook starts out as unchanged.
  workbook->setChanged(false);
  return workbook;
}

}  // namespace partwright::builtin::sheets
