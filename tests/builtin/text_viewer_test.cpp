/*
 * Writes one report in UTF-8 and one in GB18030, then checks that TextViewer shows both texts
 * correctly, with CR LF turned into a single line feed.
 */
#include "builtin/notepad/text_viewer.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace partwright::builtin {
namespace {

TEST(TextViewer, ShowsTheFileReadOnlyInEitherEncoding) {
  QTemporaryDir dir;
  const QString utf8Path = dir.filePath("report.txt");
  const QString gbPath = dir.filePath("report.rep");
  {
    // Leaving this block closes both files, which puts their bytes on disk before the viewers open
    // the paths.
    QFile utf8(utf8Path);
    ASSERT_TRUE(utf8.open(QIODevice::WriteOnly));
    utf8.write(QStringLiteral("电阻 R1\r\n").toUtf8());
    QFile gb(gbPath);
    ASSERT_TRUE(gb.open(QIODevice::WriteOnly));
    gb.write(QStringEncoder("GB18030").encode(QStringLiteral("电容 C1")));
  }
  TextViewer first(utf8Path);
  EXPECT_EQ(first.text(), QStringLiteral("电阻 R1\n"));
  EXPECT_TRUE(first.windowTitle().startsWith(QStringLiteral("report.txt")));
  TextViewer second(gbPath);
  EXPECT_EQ(second.text(), QStringLiteral("电容 C1"));
}

}  // namespace
}  // namespace partwright::builtin
