/*
 * Builds small .xlsx packages for tests that need control over the bytes of single parts.
 * minimalPackage returns the parts as pairs of name and content, which a caller may extend or
 * alter before makeZip turns them into the bytes of an archive. Neither keeps any state between
 * calls.
 */
#include "io_test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

namespace partwright::builtin::sheets::testing {

// Entries are written in the order given. Without compression they are stored verbatim, so a test
// can find a part's text in the result and change it, leaving the recorded checksum as it was.
QByteArray makeZip(const std::vector<std::pair<QString, QByteArray>>& entries, bool compress) {
  QTemporaryDir dir;
  const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("package.zip")));
  zipFile zip = zipOpen(path.constData(), APPEND_STATUS_CREATE);
  for (const auto& [name, bytes] : entries) {
    const QByteArray entry = name.toUtf8();
    zipOpenNewFileInZip(zip, entry.constData(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                        compress ? Z_DEFLATED : 0, compress ? Z_DEFAULT_COMPRESSION : 0);
    zipWriteInFileInZip(zip, bytes.constData(), static_cast<unsigned>(bytes.size()));
    zipCloseFileInZip(zip);
  }
  // Closing writes the archive's directory at the end of the file, so the bytes can be read back
  // only after this.
  zipClose(zip, nullptr);
  QFile file(QString::fromLocal8Bit(path));
  file.open(QIODevice::ReadOnly);
  // The bytes are in memory before the temporary directory removes itself, and the file, declared
  // later, is closed first.
  return file.readAll();
}

// The parts form a chain: _rels/.rels leads to xl/workbook.xml, whose sheet "Data" has the id
// rId1, which the workbook's own relationships resolve to worksheets/sheet1.xml, relative to xl/.
// The sheet's XML goes in unchecked, so it may be broken on purpose.
std::vector<std::pair<QString, QByteArray>> minimalPackage(const QByteArray& sheetXml,
                                                           const QByteArray& sharedStrings) {
  std::vector<std::pair<QString, QByteArray>> parts{
      {QStringLiteral("[Content_Types].xml"),
       R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
      {QStringLiteral("_rels/.rels"),
       R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
      {QStringLiteral("xl/workbook.xml"),
       R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Data" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
      {QStringLiteral("xl/_rels/workbook.xml.rels"),
       R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)"},
      {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml},
  };
  // The workbook's relationships name sharedStrings.xml in either case; the part itself is added
  // only when there is content for it.
  if (!sharedStrings.isEmpty()) {
    parts.emplace_back(QStringLiteral("xl/sharedStrings.xml"), sharedStrings);
  }
  return parts;
}

}  // namespace partwright::builtin::sheets::testing
