#include "builtin/sheets/files/xlsx_package_check.h"

#include "automation/automation_error.h"
#include "builtin/sheets/files/zip_archive.h"
#include "common/file_error.h"

#include <QFile>
#include <QSet>

namespace partwright::builtin::sheets {

namespace {

[[noreturn]] void incomplete(const QString& path, const QString& what) {
  throw FileError(path, QStringLiteral("the saved package came out incomplete (%1)").arg(what));
}

bool isXml(const QString& part) {
  return part.endsWith(u".xml", Qt::CaseInsensitive) ||
         part.endsWith(u".rels", Qt::CaseInsensitive);
}

// Whether an XML part runs to the end of its root element. A write that failed midway leaves a
// part cut short (or empty); a parse of every part would cost the save far more than this look at
// its first and last tag.
bool runsToItsEnd(const QByteArray& xml) {
  qsizetype open = xml.indexOf('<');
  while (open >= 0 && open + 1 < xml.size() && (xml[open + 1] == '?' || xml[open + 1] == '!')) {
    open = xml.indexOf('<', open + 1);
  }
  if (open < 0) return false;
  qsizetype nameEnd = open + 1;
  while (nameEnd < xml.size() && !QByteArrayView(" \t\r\n/>").contains(xml[nameEnd])) ++nameEnd;
  const QByteArray name = xml.mid(open + 1, nameEnd - open - 1);
  const QByteArrayView tail = QByteArrayView(xml).trimmed();
  if (name.isEmpty()) return false;
  if (tail.endsWith(QByteArray("</" + name + ">"))) return true;
  // A root that is one empty element: its own tag ends the part.
  const qsizetype close = xml.indexOf('>', open);
  return close > open && xml[close - 1] == '/' && xml.indexOf('<', close) < 0;
}

}  // namespace

void XlsxPackageCheck::verify(const QString& path, int sheetCount) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) incomplete(path, file.errorString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) incomplete(path, file.errorString());
  try {
    const ZipArchive zip(bytes);
    const QStringList names = zip.entryNames();
    QSet<QString> present;
    for (const QString& name : names) {
      present.insert(name.toLower());
      const auto part = zip.read(name);
      if (!part) incomplete(path, QStringLiteral("%1 cannot be found").arg(name));
      if (!isXml(name)) continue;
      if (!runsToItsEnd(*part)) incomplete(path, QStringLiteral("%1 is cut short").arg(name));
    }
    QStringList required{QStringLiteral("[content_types].xml"), QStringLiteral("_rels/.rels"),
                         QStringLiteral("xl/workbook.xml")};
    for (int sheet = 1; sheet <= sheetCount; ++sheet) {
      required.append(QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet));
    }
    for (const QString& name : required) {
      if (!present.contains(name)) incomplete(path, QStringLiteral("%1 is missing").arg(name));
    }
  } catch (const automation::AutomationError& error) {
    incomplete(path, error.description());
  }
}

}  // namespace partwright::builtin::sheets
