/*
 * Checks how the six settings are read from and written to their file. parseSettings is tested on
 * bytes alone, while loading and saving run in temporary folders, with AtomicFileWriter made to
 * report a full disk where a test needs one. Together the tests fix these rules: a missing file is
 * created from the defaults, an existing one is not rewritten by a load, and a failed save leaves
 * the old content.
 */
#include "app/settings_file.h"
#include "common/atomic_file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

namespace partwright::app {
namespace {

QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The QFile closes as the helper returns, which flushes the bytes before the code under test
  // opens the path.
  file.write(bytes);
}

TEST(SettingsFile, AMissingFileIsCreatedWithTheDefaults) {
  QTemporaryDir dir;
  const QString path = dir.filePath("config/Partwright.txt");  // the folder is created too
  const SettingsValues values = loadSettingsFile(path);
  EXPECT_EQ(values, defaultSettings());
  EXPECT_EQ(readBytes(path),
            QByteArray("Part Type\r\nComment\r\n,\r\n\xE5\x90\xA6\r\n\xE6\x98\xAF\r\nExcel\r\n"));
}

TEST(SettingsFile, LinesAreReadIntoOneBuffer) {
  // Each of the six values is what the buffer holds after trying for one more line. At the end of
  // the input the buffer keeps its last text, so "A", "B", ";" gives ";" for values three to six.
  // A blank line does count as a line and empties the buffer.
  const struct {
    const char* name;
    QByteArray bytes;
    SettingsValues expected;
  } cases[] = {
      {"three lines: the rest repeat the third", "A\r\nB\r\n;\r\n", {"A", "B", ";", ";", ";", ";"}},
      {"a seventh line is ignored",
       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n",
       {"1", "2", "3", "4", "5", "6"}},
      {"line feeds alone end lines too",
       "Part Type\nComment\n,\n\xE5\x90\xA6\n\xE6\x98\xAF\nWPS\n",
       {"Part Type", "Comment", ",", "否", "是", "WPS"}},
      {"a lone CR ends a line; no terminator after the last",
       "a\rb\r\nc\rd\re\rf",
       {"a", "b", "c", "d", "e", "f"}},
      {"blanks belong to the value",
       " Part Type\r\nComment \r\n\r\n否\r\n是\r\nExcel \r\n",
       {" Part Type", "Comment ", "", "否", "是", "Excel "}},
      {"an empty file gives six empty texts", "", {"", "", "", "", "", ""}},
      {"a UTF-8 byte-order mark is not part of the first value",
       "\xEF\xBB\xBFX\r\n",
       {"X", "X", "X", "X", "X", "X"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseSettings(c.bytes), c.expected) << c.name;
  }
}

TEST(SettingsFile, TextThatIsNotUtf8ReadsAsGb18030) {
  QStringEncoder gb("GB18030");
  // Whether Qt offers GB18030 by name depends on how it was built, so the test stops here if it
  // does not.
  ASSERT_TRUE(gb.isValid());
  const QByteArray bytes =
      gb.encode(QStringLiteral("元件值\r\nComment\r\n,\r\n否\r\n是\r\nWPS\r\n"));
  const SettingsValues values = parseSettings(bytes);
  EXPECT_EQ(values[0], QStringLiteral("元件值"));
  EXPECT_EQ(values[3], QStringLiteral("否"));
  EXPECT_EQ(values[5], QStringLiteral("WPS"));
}

TEST(SettingsFile, AnExistingFileIsReadNotRewritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Partwright.txt");
  writeBytes(path, "L\nM\n");
  EXPECT_EQ(loadSettingsFile(path), (SettingsValues{"L", "M", "M", "M", "M", "M"}));
  // The bare line feeds and the two lines remain: a load neither normalises the file nor fills it
  // up to six lines.
  EXPECT_EQ(readBytes(path), QByteArray("L\nM\n"));
}

TEST(SettingsFile, SaveReplacesTheFileAndReportsFailure) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Partwright.txt");
  // Starts with seven lines, so comparing all bytes after the save shows that none of the old ones
  // remain.
  writeBytes(path, "old\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
  QString error;
  const SettingsValues values{"Cost", "Comment", "/", "是", "否", "WPS"};
  ASSERT_TRUE(saveSettingsFile(path, values, &error)) << error.toStdString();
  EXPECT_EQ(readBytes(path), settingsBytes(values));
  EXPECT_EQ(loadSettingsFile(path), values);

  // A folder in the way of the file: the save fails and says why.
  EXPECT_FALSE(saveSettingsFile(dir.path(), values, &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(SettingsFile, AFullDiskKeepsTheOldFileAndSaysSo) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Partwright.txt");
  const QByteArray old = "old\r\n1\r\n2\r\n3\r\n4\r\n5\r\n";
  writeBytes(path, old);
  QString error;
  {
    // The simulated full disk lasts for this block only, and the checks below run without it.
    const AtomicFileWriter::ScopedDiskFull full(3);
    EXPECT_FALSE(saveSettingsFile(path, defaultSettings(), &error));
  }
  EXPECT_TRUE(error.contains("No space left on device")) << error.toStdString();
  EXPECT_EQ(readBytes(path), old);
}

// What cannot be read or made is reported, and the defaults stay in force; nothing is left
// behind for the next start to read.
TEST(SettingsFile, AFileThatCannotBeReadOrMadeGivesTheDefaultsAndAMessage) {
  QTemporaryDir dir;
  writeBytes(dir.filePath("plain"), "a file, not a folder");
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.txt"));
  writeBytes(dir.filePath("locked.txt"), "L\r\n");
  // With write permission alone, the file exists but cannot be opened for reading.
  QFile::setPermissions(dir.filePath("locked.txt"), QFileDevice::WriteOwner);
  const bool root = ::geteuid() == 0;  // root reads any file
  // Each message is compared as a beginning, because the system's own reason may follow. One arg()
  // call fills both %1 markers with the path.
  const struct {
    const char* path;
    const char* message;
    bool fullDisk;
  } cases[] = {
      {"folder.txt", "无法读取设置文件 %1\n%1: it is a folder, not a file", false},
      {"plain/config/Partwright.txt", "无法创建设置文件 %1\n", false},
      {"new.txt", "无法创建设置文件 %1\n%1: writing failed (No space left on device)", true},
      {"locked.txt", "无法读取设置文件 %1\n%1: ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    if (root && QByteArray(c.path) == "locked.txt") continue;
    const QString path = dir.filePath(c.path);
    QString problem;
    // The optional lets a single case have the full disk and ends it with that pass of the loop.
    std::optional<AtomicFileWriter::ScopedDiskFull> full;
    if (c.fullDisk) full.emplace(0);
    EXPECT_EQ(loadSettingsFile(path, &problem), defaultSettings());
    EXPECT_TRUE(problem.startsWith(QString::fromUtf8(c.message).arg(path)))
        << problem.toStdString();
  }
  // A partly written file left here would be read as real settings at the next start.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("new.txt")));
  // Begins with old text to show that a successful load clears the message. The same path now
  // works, as the disk is no longer full.
  QString problem = "stale";
  EXPECT_EQ(loadSettingsFile(dir.filePath("new.txt"), &problem), defaultSettings());
  EXPECT_TRUE(problem.isEmpty());
  EXPECT_EQ(readBytes(dir.filePath("new.txt")), settingsBytes(defaultSettings()));
}

}  // namespace
}  // namespace partwright::app
