/*
 * Runs the atomic writers against a real temporary folder and checks what is left on disk after a
 * success, a full disk, a failed check and a refused target. Tests prepare files through plain
 * QFile, call the writer, then read the target back by name. Where a write fails part way they
 * also list the folder, because a leftover temporary file counts as a failure just as a damaged
 * target does. Errors are judged by the reason text that a FileError carries.
 */
#include "common/atomic_file_writer.h"
#include "common/file_error.h"
#include "common/write_text_file_atomically.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace partwright {
namespace {

class AtomicFileWriterTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // An unreadable file gives a marker text instead of empty bytes, so a missing file cannot pass
  // for an empty one.
  static QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }
  // ASSERT_TRUE leaves just this function, not the calling test, and needs it to return void. The
  // bytes reach the disk when the QFile closes at the end of the scope.
  static void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QStringList entries() const {
    // Hidden entries are listed too, so a temporary file with a leading dot would still be
    // noticed.
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  // The reason of the FileError that WRITE throws, or "<no error>".
  template <typename Fn>
  static QString failure(Fn&& write) {
    try {
      write();
    } catch (const FileError& error) {
      return error.reason();
    }
    return QStringLiteral("<no error>");
  }
  QTemporaryDir dir_;
};

TEST_F(AtomicFileWriterTest, AFullDiskLeavesTheOldFileByteIdenticalAndIsReported) {
  // Room for nothing, for part of the new text, and for all but its last byte.
  const QByteArray old = "old settings\r\nkept\r\n";
  const QByteArray fresh = "a longer new text that the disk cannot hold\r\n";
  // The new text has 45 bytes, so the rooms tried are 0, 5 and 44.
  for (const qint64 room : {qint64(0), qint64(5), qint64(fresh.size() - 1)}) {
    SCOPED_TRACE(room);
    put(path("Partwright.txt"), old);
    // The limit ends with each round of the loop, which is why the same write after the loop
    // succeeds.
    const AtomicFileWriter::ScopedDiskFull full(room);
    const QString reason = failure([&] { writeFileAtomically(path("Partwright.txt"), fresh); });
    EXPECT_TRUE(reason.contains(QStringLiteral("No space left on device"))) << reason.toStdString();
    EXPECT_EQ(contents(path("Partwright.txt")), old);
    EXPECT_EQ(entries(), QStringList{"Partwright.txt"});  // no temporary file stays
  }
  writeFileAtomically(path("Partwright.txt"), fresh);
  EXPECT_EQ(contents(path("Partwright.txt")), fresh);
}

TEST_F(AtomicFileWriterTest, AFileALibraryWroteIsCheckedBeforeItReplacesTheTarget) {
  put(path("book.xlsx"), "old package");
  const QByteArray package = "a package the library wrote by name";
  const auto verify = [&](const QString& written) {
    if (contents(written) != package) throw FileError(written, QStringLiteral("cut short"));
  };
  {
    const AtomicFileWriter::ScopedDiskFull full(10);
    AtomicFileWriter file(path("book.xlsx"));
    // put ignores the result of its write, so a shortfall has to be found by the check that commit
    // runs.
    put(file.temporaryPath(), package);
    EXPECT_EQ(failure([&] { file.commit(verify); }), QStringLiteral("cut short"));
  }
  EXPECT_EQ(contents(path("book.xlsx")), "old package");
  EXPECT_EQ(entries(), QStringList{"book.xlsx"});

  AtomicFileWriter file(path("book.xlsx"));
  put(file.temporaryPath(), package);
  file.commit(verify);
  EXPECT_EQ(contents(path("book.xlsx")), package);
}

TEST_F(AtomicFileWriterTest, WritesThroughASymbolicLinkToTheFileItNames) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("real"));
  put(path("real/list.net"), "old");
  ASSERT_TRUE(QFile::link(path("real/list.net"), path("link.net")));
  // Replacing a link itself would turn it into a plain file, so both links are tested afterwards
  // as well as the file at the end of the chain.
  ASSERT_TRUE(QFile::link(path("link.net"), path("link2.net")));  // a chain of two
  writeTextFileAtomically(path("link2.net"), "new");
  EXPECT_TRUE(QFileInfo(path("link.net")).isSymLink());
  EXPECT_TRUE(QFileInfo(path("link2.net")).isSymLink());
  EXPECT_EQ(contents(path("real/list.net")), "new");
  // A link to a file not made yet creates that file.
  ASSERT_TRUE(QFile::link(path("real/later.txt"), path("dangling.txt")));
  writeTextFileAtomically(path("dangling.txt"), "made");
  EXPECT_TRUE(QFileInfo(path("dangling.txt")).isSymLink());
  EXPECT_EQ(contents(path("real/later.txt")), "made");
}

TEST_F(AtomicFileWriterTest, RefusesWhatCannotBeReplacedAndKeepsThePermissions) {
  put(path("locked.txt"), "locked");
  ASSERT_TRUE(QFile::setPermissions(path("locked.txt"), QFile::ReadOwner | QFile::ReadGroup));
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
  const struct {
    const char* target;
    const char* reason;
  } cases[] = {
      {"locked.txt", "the file is read-only"},
      {"folder", "it is a folder, not a file"},
      {"missing/x.txt", "the folder does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    try {
      writeFileAtomically(path(c.target), "new");
      // Without this line a write that throws nothing would pass unnoticed.
      ADD_FAILURE() << "the write must be refused";
    } catch (const FileError& error) {
      EXPECT_EQ(error.reason(), QString::fromUtf8(c.reason));
      // The error names the path the caller asked for, not a temporary one.
      EXPECT_EQ(error.path(), path(c.target));
    }
  }
  EXPECT_EQ(contents(path("locked.txt")), "locked");

  put(path("shared.txt"), "x");
  const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;
  ASSERT_TRUE(QFile::setPermissions(path("shared.txt"), mode));
  writeFileAtomically(path("shared.txt"), "y");
  // The mask drops the bits 0x0F00, in which Qt reports the current user's own access. Read and
  // write for owner and group is 0x6060, while the unmasked value could also hold 0x0600.
  EXPECT_EQ(QFile::permissions(path("shared.txt")) & 0xF0FF, mode);  // owner, group, others
}

}  // namespace
}  // namespace partwright
