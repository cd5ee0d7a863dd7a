/*
 * Drives the compare, modify, add-value and Protel netlist commands through situations where
 * something is absent or declined: no program running, too few sheets, an empty design, a wrong
 * source, a question answered No. Each test starts only the programs it wants present, queues the
 * dialog answers in the order the command will ask, runs the command and then reads the messages
 * and sheets. Leaving out a start call is therefore part of the setup.
 */
#include "command_fixture.h"
#include "compare/add_value_command.h"
#include "compare/compare_command.h"
#include "compare/modify_command.h"
#include "compare/protel_netlist_tools.h"

namespace partwright::compare {
namespace {

using CompareCommandTest = CommandFixture;

TEST_F(CompareCommandTest, NothingToWorkOnEndsSilently) {
  run(compareCommand, QStringLiteral("Layout"));  // no spreadsheet program
  const auto sheets = startSheets();
  const auto book = sheets->workbooks()->add();
  // The third sheet goes first because deleting the second would renumber it and leave no item 3.
  book->sheets()->item(3)->deleteSheet();
  book->sheets()->item(2)->deleteSheet();
  run(compareCommand, QStringLiteral("Layout"));  // a workbook of one sheet
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(book->sheets()->item(1)->name(), QStringLiteral("Sheet1"));
}

// The BOM workbook is open but no startPads call is made, so the command gets as far as naming the
// second sheet and stops without a message. A fresh 2 by 6 ValueTable stands for cells that are
// all empty.
TEST_F(CompareCommandTest, PadsNotRunningLeavesSheetTwoPreparedAndEmpty) {
  const auto sheets = startSheets(example("compare_bom.xlsx"));
  run(compareCommand, QStringLiteral("Logic"));
  EXPECT_TRUE(messages().isEmpty());
  const auto second = sheets->activeWorkbook()->sheets()->item(2);
  EXPECT_EQ(second->name(), QStringLiteral("Compare"));
  EXPECT_TRUE(second->range(QStringLiteral("A1:F2"))->valueTable() == ValueTable(2, 6));
}

TEST_F(CompareCommandTest, DesignWithoutComponentsIsSaidSo) {
  QTemporaryDir folder;
  const QString empty = folder.filePath(QStringLiteral("empty.pcb"));
  QFile file(empty);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"format": "partwright-design", "version": 1, "kind": "board", "name": "empty.pcb",
    "layers": [{"number": 1, "name": "Top", "type": 1}], "electricalLayerCount": 1,
    "components": []})");
  // Closing writes out the buffered text before startPads opens the same file.
  file.close();
  startSheets(example("compare_bom.xlsx"));
  startPads(QStringLiteral("PowerPCB.Application"), empty);
  prompts_.queueAnswer(ui::Answer::Ok);
  run(compareCommand, QStringLiteral("Layout"));
  EXPECT_EQ(messages(), QStringList{QStringLiteral("empty.pcb\n  No Components !!!")});
}

// The second run meets a Compare sheet that already has its filter. The filter must still be on
// afterwards, and the sheet count of 3 shows that the sheet was reused rather than added again.
TEST_F(CompareCommandTest, RunTwiceKeepsTheFilterOn) {
  const auto sheets = startSheets(example("compare_bom.xlsx"));
  startPads(QStringLiteral("PowerPCB.Application"), example("compare.pcb"));
  // One answer for each run, as each run shows one message box.
  prompts_.queueAnswer(ui::Answer::Ok);
  prompts_.queueAnswer(ui::Answer::Ok);
  run(compareCommand, QStringLiteral("Layout"));
  run(compareCommand, QStringLiteral("Layout"));
  const auto compare = sheets->activeWorkbook()->sheets()->item(QStringLiteral("Compare"));
  EXPECT_TRUE(compare->autoFilterMode());
  EXPECT_EQ(sheets->activeWorkbook()->sheets()->count(), 3);
  EXPECT_EQ(messages().size(), 2);
}

using ModifyCommandTest = CommandFixture;

TEST_F(ModifyCommandTest, SheetAndSourceThatFitNoCaseAreRefused) {
  const auto refused = QStringLiteral("是否打了开Excel,是否选择了对应软件");
  prompts_.queueAnswer(ui::Answer::Ok);
  run(modifyCommand, QStringLiteral("Layout"));  // no spreadsheet program
  startSheets(example("compare_bom.xlsx"));
  // The source is matched by letter case, so "layout" is refused just like a program the command
  // does not handle.
  for (const char* source : {"Altium Designer", "layout", "Excel"}) {
    prompts_.queueAnswer(ui::Answer::Ok);
    run(modifyCommand, QString::fromLatin1(source));
  }
  // "BOM Report" with Layout, but PADS Layout does not run.
  prompts_.queueAnswer(ui::Answer::Ok);
  run(modifyCommand, QStringLiteral("Layout"));
  // One refusal without a spreadsheet program, three from the loop and one for Layout not running
  // make five, with nothing else shown in between.
  EXPECT_EQ(messages(), QStringList(5, refused));
}

TEST_F(ModifyCommandTest, EmptySeparatorChangesNothing) {
  // With an empty separator the command still runs to its end message, which reports 0 changed
  // components.
  settings_.values[Setting::RefDesSeparator] = QString();
  startSheets(example("compare_bom.xlsx"));
  startPads(QStringLiteral("PowerLogic.Application"), example("compare.sch"));
  prompts_.queueAnswer(ui::Answer::Ok);
  run(modifyCommand, QStringLiteral("Logic"));
  EXPECT_EQ(messages(), QStringList{QStringLiteral("SCH文档修改了0个元件属性")});
}

using AddValueCommandTest = CommandFixture;

TEST_F(AddValueCommandTest, WrongSourceOrNoProgramChangesNothing) {
  prompts_.queueAnswer(ui::Answer::Ok);
  run(addValueCommand, QStringLiteral("Protel99se"));
  // The second run asks a question before it looks for the program, so Yes must be queued ahead of
  // the Ok for its closing message.
  prompts_.queueAnswer(ui::Answer::Yes);
  prompts_.queueAnswer(ui::Answer::Ok);
  run(addValueCommand, QStringLiteral("Logic Layout"));  // Layout first; it does not run
  EXPECT_EQ(messages().first(), QStringLiteral("请选择Logic或者Layout软件！"));
  EXPECT_TRUE(messages()[1].startsWith(QStringLiteral("如果元件Comment属性为空白,")));
  EXPECT_EQ(messages().last(), QStringLiteral("请打开Layout软件"));
}

using ProtelNetlistToolTest = CommandFixture;

TEST_F(ProtelNetlistToolTest, FileWithoutBlocksListsTheHeaderOnly) {
  const auto sheets = startSheets();
  prompts_.queueFile(QStringLiteral("nets.net"),
                     QStringLiteral(PARTWRIGHT_FIXTURES "/compare/nets_only.net"));
  prompts_.queueAnswer(ui::Answer::Ok);
  // The tool takes a third argument that run() does not pass, so a lambda supplies it.
  run([](auto& ctx, auto& tool) { protelNetlistTool(ctx, tool, QStringLiteral("Protel Ref")); },
      QStringLiteral("Protel99se"));
  EXPECT_EQ(messages(), QStringList{QStringLiteral("没有元件重复!!!")});
  const auto listing = sheets->activeWorkbook()->sheets()->item(1);
  EXPECT_EQ(listing->range(QStringLiteral("E1"))->value(), Value("Designator"));
  // Row 2 is where the first listed component would stand; the file has nets but no component
  // blocks, so it stays empty.
  EXPECT_TRUE(listing->range(QStringLiteral("A2"))->value().isEmpty());
}

TEST_F(ProtelNetlistToolTest, TransferAnsweredNoLeavesTheNetlist) {
  QTemporaryDir folder;
  const QString netlist = folder.filePath(QStringLiteral("board.net"));
  // The test works on a copy, so a command that did write would not alter the shared example.
  ASSERT_TRUE(QFile::copy(example("compare.net"), netlist));
  // QFile::copy carries over the permissions of its source, so write access is set explicitly.
  // Otherwise a read-only file could be the reason the netlist stays unchanged.
  QFile::setPermissions(netlist, QFile::ReadOwner | QFile::WriteOwner);
  QFile original(netlist);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray bytes = original.readAll();
  original.close();
  startSheets();
  startPads(QStringLiteral("PowerPCB.Application"), example("compare.pcb"));
  prompts_.queueFile(netlist, netlist);
  prompts_.queueAnswer(ui::Answer::No);
  run([](auto& ctx, auto& tool) { protelNetlistTool(ctx, tool, QStringLiteral("Pads Protel")); },
      QStringLiteral("Layout"));
  // Opened afresh after the run, so the comparison reads what is on disk now and not the earlier
  // contents.
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  EXPECT_EQ(original.readAll(), bytes);
  EXPECT_EQ(messages().size(), 1);  // the question only
}

}  // namespace
}  // namespace partwright::compare
