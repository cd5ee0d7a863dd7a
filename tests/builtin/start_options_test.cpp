/*
 * Checks how parseStartOptions turns a command line into an ordered list of requests: a design
 * program needs a file after its option, while the spreadsheet may stand alone.
 */
#include "builtin/start_options.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace partwright::builtin {
namespace {

using automation::PadsProgram;

TEST(StartOptions, ReadsEachProgramWithItsFile) {
  const auto requests = parseStartOptions({"--logic", "a.sch", "--sheets", "--layout", "b.pcb",
                                           "--router", "b.pcb", "--sheets", "c.xlsx"});
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_EQ(requests[0].pads, PadsProgram::Logic);
  EXPECT_EQ(requests[0].file, QFileInfo("a.sch").absoluteFilePath());
  EXPECT_EQ(requests[1].pads, std::nullopt);  // the spreadsheet
  EXPECT_TRUE(requests[1].file.isEmpty());
  EXPECT_EQ(requests[2].pads, PadsProgram::Layout);
  EXPECT_EQ(requests[3].pads, PadsProgram::Router);
  EXPECT_EQ(requests[4].file, QFileInfo("c.xlsx").absoluteFilePath());
}

TEST(StartOptions, RefusesUnknownOptionsAndMissingDesigns) {
  // In turn: an unknown option, a file missing at the end, an option where the file should stand,
  // and a file with no option before it.
  for (const QStringList& arguments :
       {QStringList{"--excel"}, QStringList{"--logic"}, QStringList{"--layout", "--sheets"},
        QStringList{"board.pcb"}}) {
    EXPECT_THROW(parseStartOptions(arguments), StartOptionsError)
        << arguments.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace partwright::builtin
