#include "automation/automation_error.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/workbook_file_formats.h"
#include "builtin/sheets/files/xlsx_package_check.h"
#include "common/atomic_file_writer.h"
#include "common/file_error.h"
#include "io_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace partwright::builtin::sheets {
namespace {

using automation::AutomationError;

std::unique_ptr<WorkbookModel> workbookOf(int rows) {
  auto workbook = std::make_unique<WorkbookModel>(QStringLiteral("Book1"));
  const auto sheet = workbook->addSheet(QStringLiteral("BOM"));
  workbook->addSheet(QStringLiteral("List"));
  for (int row = 1; row <= rows; ++row) {
    sheet->setCell(row, 1, Value(QStringLiteral("R%1").arg(row)), FormatTable::DefaultId);
    sheet->setCell(row, 2, Value(row * 1.5), FormatTable::DefaultId);
  }
  return workbook;
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The description of the error the save throws, checked to be 1004 and to name PATH.
QString saveFailure(const WorkbookModel& workbook, const QString& path) {
  try {
    WorkbookFileFormats().save(workbook, path);
  } catch (const AutomationError& error) {
    EXPECT_EQ(error.number(), 1004);
    EXPECT_TRUE(error.description().startsWith(QStringLiteral("Cannot save \"%1\"").arg(path)));
    return error.description();
  }
  return QStringLiteral("<saved>");
}

TEST(IoSafeSave, AFullDiskLeavesTheOldWorkbookByteIdenticalAndIsReported) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bom.xlsx"));
  WorkbookFileFormats().save(*workbookOf(3), path);
  const QByteArray old = contents(path);
  const auto bigger = workbookOf(5000);
  // The library writes the package by name and misses a full disk: what it leaves is cut short
  // wherever the space ran out, and that package must never replace the old one.
  for (const qint64 room : {qint64(0), qint64(30), qint64(4000), qint64(40000)}) {
    SCOPED_TRACE(room);
    const AtomicFileWriter::ScopedDiskFull full(room);
    EXPECT_TRUE(saveFailure(*bigger, path).contains(QStringLiteral("incomplete")));
    EXPECT_EQ(contents(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"bom.xlsx"});
  }
  WorkbookFileFormats().save(*bigger, path);
  EXPECT_EQ(WorkbookFileFormats().load(path)->sheet(0)->value(5000, 1), Value("R5000"));
}

// The same on a real full file system: set PARTWRIGHT_FULL_DISK_DIR to an empty folder on a
// small one (mount -t tmpfs -o size=64k tmpfs DIR). Without it the test is skipped.
TEST(IoSafeSave, ARealFullFileSystemLeavesTheOldFiles) {
  const QString folder = qEnvironmentVariable("PARTWRIGHT_FULL_DISK_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "PARTWRIGHT_FULL_DISK_DIR names no small file system";
  const QString book = QDir(folder).filePath(QStringLiteral("bom.xlsx"));
  const QString text = QDir(folder).filePath(QStringLiteral("Partwright.txt"));
  WorkbookFileFormats().save(*workbookOf(3), book);
  writeFileAtomically(text, "Part Type\r\n");
  const QByteArray oldBook = contents(book);
  const QString reason = saveFailure(*workbookOf(20000), book);
  EXPECT_TRUE(reason.contains(QStringLiteral("Cannot save"))) << reason.toStdString();
  EXPECT_THROW(writeFileAtomically(text, QByteArray(200000, 'x')), FileError);
  EXPECT_EQ(contents(book), oldBook);
  EXPECT_EQ(contents(text), "Part Type\r\n");
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
            2);
}

// A package written to FILE from the minimal parts with SHEETXML as the sheet; what the check
// says of it, "<whole>" when it passes. DAMAGE may change the archive's bytes first.
QString checkOf(const QString& path, const QByteArray& sheetXml,
                const std::function<void(QByteArray&)>& damage = {}) {
  auto parts = testing::minimalPackage(sheetXml);
  parts.emplace_back(QStringLiteral("xl/styles.xml"), "<styleSheet/>");
  QByteArray zip = testing::makeZip(parts, /*compress=*/!damage);
  if (damage) damage(zip);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(zip);
  file.close();
  try {
    XlsxPackageCheck::verify(path, 1);
  } catch (const FileError& error) {
    return error.reason();
  }
  return QStringLiteral("<whole>");
}

// What a library leaves when its scratch files hit a full disk: a package whose parts are whole
// zip entries but cut short (or empty) inside. The check refuses it, and a whole one passes, for
// parts small enough to be seen whole and for parts larger than the windows it keeps.
TEST(IoSafeSave, APackageWithAPartCutShortDoesNotPassTheCheck) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("package.xlsx"));
  const QString cut = QStringLiteral(
      "the saved package came out incomplete (xl/worksheets/sheet1.xml is cut short)");
  const QString whole = QStringLiteral("<whole>");
  QByteArray rows;
  for (int row = 1; row <= 20000; ++row) {
    rows += QStringLiteral("<row r=\"%1\"><c r=\"A%1\"><v>%1</v></c></row>").arg(row).toUtf8();
  }
  const QByteArray big = "<?xml version=\"1.0\"?>\n<worksheet><sheetData>" + rows;
  const std::vector<std::pair<QByteArray, QString>> cases{
      {R"(<?xml version="1.0"?><worksheet><sheetData><row r="1">)", cut},
      {"", cut},
      {"<?xml version=\"1.0\"?><workshe", cut},
      {"<?xml version=\"1.0\"?>\n<worksheet><sheetData/></worksheet>\n", whole},
      {"<worksheet/>", whole},
      {big, cut},
      {big + "</sheetData></worksh", cut},
      {big + "</sheetData></worksheet>\r\n", whole},
  };
  for (const auto& [sheetXml, expected] : cases) {
    SCOPED_TRACE(sheetXml.right(40).toStdString());
    EXPECT_EQ(checkOf(path, sheetXml), expected);
  }
}

// A part whose bytes changed after the write, or whose stated size is not what it holds, is
// refused though its XML still looks whole.
TEST(IoSafeSave, APackageWithAChangedOrMisSizedPartDoesNotPassTheCheck) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("package.xlsx"));
  const QByteArray sheetXml = "<worksheet><sheetData><row r=\"1\"/></sheetData></worksheet>";
  const QString damaged =
      QStringLiteral("the saved package came out incomplete (xl/worksheets/sheet1.xml is damaged)");
  EXPECT_EQ(checkOf(path, sheetXml,
                    [](QByteArray& zip) { zip.replace("<row r=\"1\"/>", "<row r=\"2\"/>"); }),
            damaged);
  // The stored size in the local header and the directory both claim one byte more.
  EXPECT_NE(checkOf(path, sheetXml,
                    [&sheetXml](QByteArray& zip) {
                      const auto size = static_cast<quint32>(sheetXml.size());
                      const QByteArray stated(reinterpret_cast<const char*>(&size), 4);
                      const quint32 more = size + 1;
                      zip.replace(stated + stated,
                                  QByteArray(reinterpret_cast<const char*>(&more), 4) +
                                      QByteArray(reinterpret_cast<const char*>(&more), 4));
                    }),
            QStringLiteral("<whole>"));
  // An archive cut inside its directory.
  EXPECT_TRUE(checkOf(path, sheetXml, [](QByteArray& zip) {
                zip.chop(10);
              }).startsWith(QStringLiteral("the saved package came out incomplete (")));
}

TEST(IoSafeSave, SavesThroughALinkAndRefusesAReadOnlyWorkbook) {
  QTemporaryDir dir;
  const QString real = dir.filePath(QStringLiteral("real.xlsx"));
  const QString link = dir.filePath(QStringLiteral("link.xlsx"));
  WorkbookFileFormats().save(*workbookOf(1), real);
  ASSERT_TRUE(QFile::link(real, link));
  WorkbookFileFormats().save(*workbookOf(2), link);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(WorkbookFileFormats().load(real)->sheet(0)->value(2, 1), Value("R2"));

  ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::ReadGroup));
  const QByteArray old = contents(real);
  for (const QString& path : {real, link}) {
    EXPECT_EQ(saveFailure(*workbookOf(4), path),
              QStringLiteral("Cannot save \"%1\": the file is read-only").arg(path));
  }
  EXPECT_EQ(contents(real), old);
}

}  // namespace
}  // namespace partwright::builtin::sheets
