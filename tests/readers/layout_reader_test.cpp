#include "readers/layout_reader.h"
#include "../common/map_settings.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/pads/pads_application.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace partwright::readers {
namespace {

// What one Create from PADS Layout leaves: the workbook as the scripted sessions dump it, the
// part table and the placement files.
struct LayoutResult {
  QJsonArray workbooks;
  ValueTable partTable;
  QByteArray reportTxt;
  QByteArray reportCsv;
};

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Create from placement.pcb, with the calls recorded or not. Recording every read makes the
// reader walk the parts one call at a time; otherwise it reads the board at once.
LayoutResult runLayout(bool recordReads, bool placementFiles, bool positions) {
  QTemporaryDir home;
  qputenv("PARTWRIGHT_HOME", home.path().toUtf8());
  ui::ScriptedPrompts prompts;
  builtin::BuiltinDesktop::Factories factories = builtin::builtinFactories(prompts);
  factories.textViewer = nullptr;
  builtin::BuiltinDesktop desktop(factories);
  const auto spreadsheet = builtin::startBuiltinSpreadsheet(prompts);
  desktop.setRunningSpreadsheet(spreadsheet);
  const auto pads = builtin::startBuiltinPads(automation::PadsProgram::Layout);
  builtin::openBuiltinDesign(*pads, QStringLiteral(PARTWRIGHT_FIXTURES "/readers/placement.pcb"));
  dynamic_cast<builtin::pads::PadsApplication&>(*pads).callLog().setRecordReads(recordReads);
  desktop.setRunningPads(automation::PadsProgram::Layout, pads);

  prompts.queueAnswer(placementFiles ? ui::Answer::Yes : ui::Answer::No);
  if (placementFiles) {
    prompts.queueAnswer(positions ? ui::Answer::Yes : ui::Answer::No);
    prompts.queueAnswer(ui::Answer::Yes);
    prompts.queueAnswer(ui::Answer::Ok);
  }
  prompts.queueInput(QString());
  MapSettings settings;
  handover::ToolState tool;
  command::CommandContext ctx{desktop, prompts, settings};
  Layout(ctx, tool);
  qunsetenv("PARTWRIGHT_HOME");
  return {builtin::dumpBuiltinWorkbooks(*spreadsheet).value_or(QJsonArray()), tool.partTable,
          contentOf(QDir(home.path()).filePath(QStringLiteral("report.txt"))),
          contentOf(QDir(home.path()).filePath(QStringLiteral("report.csv")))};
}

// The board read at once writes what the walk over its parts writes, cell for cell and format
// for format, and the same placement files.
TEST(LayoutReader, TheBoardReadAtOnceWritesWhatTheWalkWrites) {
  struct Case {
    bool placementFiles;
    bool positions;
  };
  for (const Case c : {Case{false, false}, Case{true, true}, Case{true, false}}) {
    const LayoutResult walked = runLayout(true, c.placementFiles, c.positions);
    const LayoutResult atOnce = runLayout(false, c.placementFiles, c.positions);
    ASSERT_FALSE(walked.workbooks.isEmpty());
    EXPECT_EQ(QJsonDocument(atOnce.workbooks).toJson().toStdString(),
              QJsonDocument(walked.workbooks).toJson().toStdString())
        << c.placementFiles << c.positions;
    EXPECT_EQ(atOnce.partTable, walked.partTable);
    EXPECT_EQ(atOnce.reportTxt, walked.reportTxt);
    EXPECT_EQ(atOnce.reportCsv, walked.reportCsv);
    EXPECT_EQ(walked.reportCsv.isEmpty(), !c.placementFiles);
  }
}

}  // namespace
}  // namespace partwright::readers
