/*
 * Takes text through decoding, line splitting and disk writes, and checks that nothing is lost on
 * the way back. decodeText yields the text together with the encoding it chose, and encodeText or
 * writeTextFileAtomically needs that same encoding to rebuild the bytes. The disk tests share a
 * fixture with a temporary folder and look at the file itself as well as at the result of
 * readTextFile.
 */
#include "common/file_error.h"
#include "common/join_lines.h"
#include "common/read_text_file.h"
#include "common/split_lines.h"
#include "common/text_codec.h"
#include "common/write_text_file_atomically.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace partwright {
namespace {

// The size is given by the caller, so the array does not depend on finding a terminating zero.
QByteArray bytes(const char* data, qsizetype size) { return QByteArray(data, size); }

// UTF-8 is tried first and GB18030 takes whatever does not fit it. Only one leading byte order
// mark is removed: two in a row leave the second as the character U+FEFF. A byte that fits neither
// encoding, as in a, 0x80, z, becomes U+FFFD and sets hadInvalidBytes.
TEST(DecodeText, ChoosesUtf8WhenValidElseGb18030) {
  const QString zhong = QString::fromUtf8("中文");
  const struct {
    QByteArray input;
    QString text;
    TextEncoding encoding;
    bool invalid;
  } cases[] = {
      {"", "", TextEncoding::Utf8, false},
      {"R1,R2\r\n", "R1,R2\r\n", TextEncoding::Utf8, false},
      {"\xE4\xB8\xAD\xE6\x96\x87", zhong, TextEncoding::Utf8, false},
      {"\xEF\xBB\xBFR1", "R1", TextEncoding::Utf8WithBom, false},
      {"\xEF\xBB\xBF\xEF\xBB\xBF", QString(QChar(0xFEFF)), TextEncoding::Utf8WithBom, false},
      {"\xD6\xD0\xCE\xC4", zhong, TextEncoding::Gb18030, false},
      {bytes("\x84\x31\x95\x33\xD6\xD0\xCE\xC4", 8), zhong, TextEncoding::Gb18030WithBom, false},
      // A four-byte GB18030 sequence (U+00B5, micro sign).
      {bytes("\x81\x30\x85\x38", 4), QString(QChar(0x00B5)), TextEncoding::Gb18030, false},
      // UTF-8 cut off in the middle of a character is not valid UTF-8 (but fits GB18030).
      {"\xE4\xB8", QString(QChar(0x6D93)), TextEncoding::Gb18030, false},
      {"a\x80z", QString::fromUtf8("a\xEF\xBF\xBDz"), TextEncoding::Gb18030, true},
  };
  for (const auto& c : cases) {
    const TextFile file = decodeText(c.input);
    EXPECT_EQ(file.encoding, c.encoding) << c.input.toHex().constData();
    EXPECT_EQ(file.hadInvalidBytes, c.invalid) << c.input.toHex().constData();
    // QString("") is empty but not null, so the row with empty input is compared too.
    if (!c.text.isNull()) {
      EXPECT_EQ(file.text, c.text) << c.input.toHex().constData();
    }
  }
}

// The byte order mark is absent from the decoded text and survives only in the encoding value, so
// encodeText has to put it back from there.
TEST(DecodeText, EncodingBackGivesTheSameBytes) {
  for (const QByteArray& input :
       {QByteArray("plain\n"), QByteArray("\xEF\xBB\xBF\xE7\x94\xB5\xE9\x98\xBB\r\n"),
        QByteArray("\xB5\xE7\xD7\xE8 10K\r"), bytes("\x84\x31\x95\x33\xB5\xE7", 6)}) {
    const TextFile file = decodeText(input);
    EXPECT_EQ(encodeText(file.text, file.encoding), input) << input.toHex().constData();
  }
}

// CR LF counts as one end, but LF CR as two, so "a\n\r" gives "a" and an empty line. An end closes
// its line without opening another, which is why "a\r\nb\r\n" has two lines and the empty text
// none.
TEST(SplitLines, SplitsOnCrLfCrAndLf) {
  const struct {
    const char* text;
    QStringList expected;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"\n", {""}},
      {"a\n\r", {"a", ""}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\r\n", {"a", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitLines(c.text), c.expected) << c.text;
}

TEST(SplitLines, KeepingEndsRebuildsTheText) {
  const QString text = "a\r\nb\rc\n\r\nlast";
  const QList<TextLine> lines = splitLinesKeepingEnds(text);
  const QList<TextLine> expected{
      {"a", "\r\n"}, {"b", "\r"}, {"c", "\n"}, {"", "\r\n"}, {"last", ""}};
  EXPECT_EQ(lines, expected);
  // Joining restores the text exactly because each line carries its own end, and the last one an
  // empty end. joinLinesCrLf instead closes every line with CR LF, the last included.
  EXPECT_EQ(joinLines(lines), text);
  EXPECT_EQ(joinLinesCrLf({"a", "b"}), "a\r\nb\r\n");
}

class TextFileOnDisk : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  static QByteArray contents(const QString& path) {
    QFile file(path);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed open is recorded
    // and the read goes on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  QTemporaryDir dir_;
};

TEST_F(TextFileOnDisk, WritesAndReadsBackInEachEncoding) {
  const QString text = QString::fromUtf8("电阻,10K\r\n");
  for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf8WithBom,
                                TextEncoding::Gb18030, TextEncoding::Gb18030WithBom}) {
    writeTextFileAtomically(path("out.txt"), text, encoding);
    const TextFile file = readTextFile(path("out.txt"));
    EXPECT_EQ(file.text, text);
    EXPECT_EQ(file.encoding, encoding);
  }
  // After four writes to one name the listing shows that file alone, with no temporary file beside
  // it.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"out.txt"});
}

TEST_F(TextFileOnDisk, ReplacesTheTargetWhole) {
  writeTextFileAtomically(path("n.net"), "a long old text\r\n");
  // The new text is shorter than the old, so any tail left from the old contents would show.
  writeTextFileAtomically(path("n.net"), "new");
  EXPECT_EQ(contents(path("n.net")), "new");
}

TEST_F(TextFileOnDisk, FailuresNameThePathAndLeaveTheOriginal) {
  EXPECT_THROW(
      {
        try {
          readTextFile(path("missing.txt"));
        } catch (const FileError& error) {
          EXPECT_EQ(error.path(), path("missing.txt"));
          EXPECT_TRUE(error.message().contains(path("missing.txt")));
          // Thrown on so that the surrounding EXPECT_THROW sees the exception after its contents
          // were checked.
          throw;
        }
      },
      FileError);

  EXPECT_THROW(writeTextFileAtomically(path("no/such/folder/x.txt"), "x"), FileError);

  // A folder without write permission allows no temporary file: the write fails and the
  // original stays as it was.
  writeTextFileAtomically(path("keep.txt"), "original");
  QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner);
  const bool writable = QFileInfo(dir_.path()).isWritable();  // root ignores permissions
  if (writable) {
    writeTextFileAtomically(path("keep.txt"), "new");
  } else {
    EXPECT_THROW(writeTextFileAtomically(path("keep.txt"), "new"), FileError);
  }
  // Write permission comes back before the fixture ends, since QTemporaryDir must be able to
  // delete the files inside.
  QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(contents(path("keep.txt")), writable ? QByteArray("new") : QByteArray("original"));
}

}  // namespace
}  // namespace partwright
