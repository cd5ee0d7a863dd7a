#include "builtin/sheets/files/xlsx_package_check.h"

#include "automation/automation_error.h"
#include "builtin/sheets/files/zip_archive.h"
#include "common/file_error.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

namespace partwright::builtin::sheets {

namespace {

[[noreturn]] void incomplete(const QString& path, const QString& what) {
  throw FileError(path, QStringLiteral("the saved package came out incomplete (%1)").arg(what));
}

bool isXml(const QString& part) {
  return part.endsWith(u".xml", Qt::CaseInsensitive) ||
         part.endsWith(u".rels", Qt::CaseInsensitive);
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
      QXmlStreamReader xml(*part);
      while (!xml.atEnd()) xml.readNext();
      if (xml.hasError()) incomplete(path, QStringLiteral("%1 is cut short").arg(name));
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
