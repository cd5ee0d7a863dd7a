#include "readers/line_source.h"

#include "common/split_lines.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace partwright::readers {
namespace {

QStringList linesOf(const QString& text) {
  LineSource source(text);
  QStringList lines;
  QString line;
  while (source.next(line)) {
    lines.append(line);
  }
  return lines;
}

// The readers stream over the text instead of building a list of lines first; the lines must be
// the same ones the program finds everywhere else.
TEST(LineSourceTest, SplitsAsEveryOtherReaderOfTheProgram) {
  for (const char* text : {"", "\n", "a", "a\n", "a\r\nb", "a\r\nb\r\n", "a\rb\r", "a\n\r",
                           "\r\r\n\n", "a\n\nb", " a \r\n\r\n"}) {
    const QString decoded = QString::fromLatin1(text);
    EXPECT_EQ(linesOf(decoded), splitLines(decoded)) << text;
  }
}

}  // namespace
}  // namespace partwright::readers
