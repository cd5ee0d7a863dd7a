/*
 * Checks that a broken .xls file costs at most an error, at three levels. Loading goes through
 * WorkbookFileFormats::load, whose failures arrive as AutomationError texts. IsolatedProcess::run
 * is tried with shell scripts in place of a reader, and XlsCellStream is written and decoded in
 * memory, with no process at all. When a load test fails, the two lower levels help tell whether
 * the process bounds or the stream are to blame.
 */
#include "automation/automation_error.h"
#include "builtin/sheets/engine/workbook_model.h"
#include "builtin/sheets/files/isolated_process.h"
#include "builtin/sheets/files/workbook_file_formats.h"
#include "builtin/sheets/files/xls_cell_stream.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace partwright::builtin::sheets {
namespace {

using automation::AutomationError;

const QString kFixtures = QStringLiteral(PARTWRIGHT_FIXTURES "/sheets");

// Gives the error text of a failed load, or "<loaded>" when nothing was thrown, so a wrongly
// accepted file shows up in the comparison. Another exception type escapes and fails the test.
QString loadFailure(const QString& path) {
  try {
    WorkbookFileFormats().load(path);
  } catch (const AutomationError& error) {
    EXPECT_EQ(error.number(), 1004);
    return error.description();
  }
  return QStringLiteral("<loaded>");
}

// The fixture makes FreeXL itself crash (found by fuzzing FreeXL); read in a process of its own,
// it costs only that process.
TEST(IoXlsIsolation, AFileThatCrashesTheLibraryIsRefusedAndTheProgramGoesOn) {
  const QString crash = kFixtures + "/crashes_freexl.xls";
  EXPECT_EQ(loadFailure(crash),
            QStringLiteral("Cannot open \"%1\": the .xls reader broke down on it (signal 11): "
                           "the file is damaged or made to break readers")
                .arg(crash));
  // The same process must still read a sound file after the crash.
  EXPECT_EQ(WorkbookFileFormats().load(kFixtures + "/io_parts.xls")->sheet(0)->value(1, 1),
            Value("No."));

  // What FreeXL refuses cleanly keeps its own reason.
  QTemporaryDir dir;
  const QString truncated = dir.filePath("cut.xls");
  QFile source(kFixtures + "/io_parts.xls");
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QFile cut(truncated);
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write(source.read(600));
  // Closing flushes the bytes to disk before load opens the path itself.
  cut.close();
  EXPECT_TRUE(
      loadFailure(truncated).startsWith(QStringLiteral("Cannot open \"%1\": it ").arg(truncated)))
      << loadFailure(truncated).toStdString();
}

TEST(IoXlsIsolation, TheChildProcessIsBoundInTimeAndOutput) {
  using End = IsolatedProcess::End;
  const struct {
    const char* script;
    End end;
    // The exit status for Exited, the signal number for Crashed (11 is SIGSEGV), 0 when a limit
    // ended the run.
    int code;
  } cases[] = {
      {"printf done", End::Exited, 0},
      {"exit 3", End::Exited, 3},
      {"kill -SEGV $$", End::Crashed, 11},
      {"sleep 30", End::TimedOut, 0},
      {"exec 1>&-; sleep 30", End::TimedOut, 0},  // closes its output, then hangs
      {"yes", End::TooMuchOutput, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const auto result =
        IsolatedProcess::run("/bin/sh", {"-c", QString::fromUtf8(c.script)}, 300, 1 << 20);
    EXPECT_EQ(result.end, c.end);
    EXPECT_EQ(result.code, c.code);
  }
  EXPECT_EQ(IsolatedProcess::run("/no/such/program", {}, 300, 100).end, End::NotStarted);
}

// A process cut short leaves a stream without its end: that is refused, never half-read.
TEST(IoXlsIsolation, AStreamCutShortIsRefused) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    XlsCellStream::Writer writer(buffer);
    writer.sheet("Sheet1");
    writer.cell({1, 1, XlsCellStream::Kind::Text, 0, "R1"});
    writer.finish();
  }
  const QByteArray whole = buffer.data();
  int cells = 0;
  const XlsCellStream::Reader reader{[](const QString&) {},
                                     [&](const XlsCellStream::Cell&) { ++cells; }};
  // The uncut stream must decode first; otherwise the throws below could come from something other
  // than the cut.
  EXPECT_EQ(XlsCellStream::decode(whole, reader), QString());
  EXPECT_EQ(cells, 1);
  for (qsizetype size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(XlsCellStream::decode(whole.left(size), reader), AutomationError) << size;
  }
}

}  // namespace
}  // namespace partwright::builtin::sheets
