/*
 * Checks how ProtelNetlist splits a netlist into lines, finds the part blocks in it and writes it
 * back with single lines replaced. Lines are counted from zero, and the same numbers serve
 * designatorLines and replaceLine. Three ways of finding parts are covered, and they differ on
 * irregular files: designatorLines gives line numbers, stepWalk moves in fixed steps of eight
 * lines, and bracketScan looks for the opening brackets. The remaining tests cover rewriting:
 * untouched bytes, line ends and the encoding survive, and a refused value or a failed write
 * changes nothing.
 */
#include "handover/protel_netlist.h"
#include "common/text_codec.h"
#include "handover/netlist_error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace partwright::handover {
namespace {

// Two eight-line blocks and a net whose name is also a designator.
QByteArray twoBlocks(const char* end) {
  QByteArray text;
  for (const char* line : {"[",     "R1",    "R0603", "10K", "", "",  "",  "]",  "[",    "C1",
                           "C0805", "100nF", "",      "",    "", "]", "(", "R1", "C1-1", ")"}) {
    text += line;
    text += end;
  }
  return text;
}

TEST(ProtelNetlistTest, DesignatorLinesAreTheLinesAfterABlockStartBeforeTheNets) {
  struct Case {
    const char* name;
    QByteArray bytes;
    std::vector<qsizetype> expected;
  };
  const std::vector<Case> cases = {
      {"CR LF", twoBlocks("\r\n"), {1, 9}},
      {"LF only", twoBlocks("\n"), {1, 9}},
      {"lone CR", twoBlocks("\r"), {1, 9}},
      // The net "R1" at line 17 and a comment equal to a designator are no designator lines.
      {"comment equal to a designator",
       "[\r\nR1\r\nR0603\r\nC1\r\n]\r\n[\r\nC1\r\nC0805\r\nx\r\n]\r\n",
       {1, 6}},
      // The comment line of a block cut short would lie past the end of the file.
      {"block cut short", "[\r\nR1\r\nR0603\r\n10K\r\n[\r\nC1\r\nC0805", {1}},
      {"cut short by the nets", "[\r\nR1\r\n(\r\nx\r\n)\r\n", {}},
      {"blank before the bracket", " [\r\nR1\r\nR0603\r\n10K\r\n", {}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProtelNetlist::fromBytes(c.bytes).designatorLines(), c.expected);
  }
}

TEST(ProtelNetlistTest, ReplacedLineKeepsItsEndAndEveryOtherByteStays) {
  QByteArray mixed = "[\r\nR1\nR0603\r10K\r\n]\n(\r\nN\n)";
  ProtelNetlist netlist = ProtelNetlist::fromBytes(mixed);
  ASSERT_TRUE(netlist.keepsBytes());
  EXPECT_EQ(netlist.bytes(), mixed);
  netlist.replaceLine(3, QStringLiteral("4.7K 1%"));
  EXPECT_EQ(netlist.bytes(), QByteArray("[\r\nR1\nR0603\r4.7K 1%\r\n]\n(\r\nN\n)"));
}

TEST(ProtelNetlistTest, GbEncodedFileIsWrittenBackInItsEncoding) {
  const QByteArray bytes =
      encodeText(QStringLiteral("[\r\nR1\r\nR0603\r\n电阻\r\n]\r\n"), TextEncoding::Gb18030);
  // No encoding is passed in; it has to be recognised from the bytes and kept for writing the new
  // value.
  ProtelNetlist netlist = ProtelNetlist::fromBytes(bytes);
  EXPECT_EQ(netlist.encoding(), TextEncoding::Gb18030);
  EXPECT_TRUE(netlist.keepsBytes());
  netlist.replaceLine(3, QStringLiteral("电容"));
  EXPECT_EQ(netlist.bytes(),
            encodeText(QStringLiteral("[\r\nR1\r\nR0603\r\n电容\r\n]\r\n"), TextEncoding::Gb18030));
}

TEST(ProtelNetlistTest, ValueWithALineEndIsRefused) {
  ProtelNetlist netlist = ProtelNetlist::fromBytes(twoBlocks("\r\n"));
  // Such a value would turn one line into two and push the following lines out of their places.
  // The check after it shows that the refusal leaves the netlist unchanged.
  EXPECT_THROW(netlist.replaceLine(3, QStringLiteral("10K\r\nX")), NetlistError);
  EXPECT_EQ(netlist.bytes(), twoBlocks("\r\n"));
}

TEST(ProtelNetlistTest, StepWalkTakesEightLineBlocksFromLineZero) {
  EXPECT_EQ(ProtelNetlist::fromBytes(twoBlocks("\n")).stepWalk(),
            (std::vector<NetlistPart>{{"R1", "R0603", "10K"}, {"C1", "C0805", "100nF"}}));
  // A seven-line first block shifts the second out of step: its item stays empty.
  const QByteArray seven = "[\nR1\nR0603\n10K\n\n\n]\n[\nC1\nC0805\n100nF\n\n\n\n]\n";
  EXPECT_EQ(ProtelNetlist::fromBytes(seven).stepWalk(),
            (std::vector<NetlistPart>{{"R1", "R0603", "10K"}}));
}

TEST(ProtelNetlistTest, BracketScanReadsEveryBlockBeforeTheNets) {
  const QByteArray text = "x\n[\nR1\nR0603\n10K\n]\n[\n[\n(\nC\n]\n(\n[\nN\n)\n";
  EXPECT_EQ(ProtelNetlist::fromBytes(text).bracketScan(),
            (std::vector<NetlistPart>{{"R1", "R0603", "10K"}, {"[", "(", "C"}}));
  EXPECT_TRUE(ProtelNetlist::fromBytes("(\n[\nR1\n").bracketScan().empty());
}

TEST(ProtelNetlistTest, RewriteRefusesFilesItCannotKeepWhole) {
  QTemporaryDir folder;
  const QString noBlocks = folder.filePath(QStringLiteral("nets.net"));
  QFile file(noBlocks);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("(\r\nGND\r\nR1-1\r\n)\r\n");
  file.close();
  EXPECT_THROW(ProtelNetlist::readForRewrite(noBlocks), NetlistError);
  EXPECT_THROW(ProtelNetlist::readForRewrite(folder.filePath(QStringLiteral("missing.net"))),
               NetlistError);
}

TEST(ProtelNetlistTest, FailedWriteLeavesTheFileAsItWas) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("board.net"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(twoBlocks("\r\n"));
  file.close();
  ProtelNetlist netlist = ProtelNetlist::readForRewrite(path);
  netlist.replaceLine(3, QStringLiteral("22K"));
  // On Unix-like systems the file itself could still be overwritten in a read-only folder, so the
  // expected throw depends on the write needing to create something beside it.
  QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
  // A superuser is not bound by permission bits, so the write would succeed; the test is skipped
  // then, with the permissions restored first.
  if (QFileInfo(folder.path()).isWritable()) {
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GTEST_SKIP() << "permissions do not hold for this user";
  }
  EXPECT_THROW(netlist.write(path), NetlistError);
  // Restored before the assertion that may leave the test early, because the temporary folder
  // cannot delete its contents without write permission.
  QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), twoBlocks("\r\n"));
}

}  // namespace
}  // namespace partwright::handover
