/*
 * Works the browser window the way a user would, against built-in Logic and Layout programs. The
 * usual path is to start a program, pick the tool, fill the lists by loading or filtering, and
 * click an entry; the tests then compare the lists, text boxes and messages with the program's
 * selection and call log. Answers and inputs must be queued before the click that asks for them,
 * since the command runs to its end inside that click. The DecalChange tests at the end add a
 * schematic and a selected sample part.
 */
#include "browser_fixture.h"

#include "automation/pads/pads.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

namespace partwright::padstools {
namespace {

using BrowserWindow = BrowserFixture;

TEST_F(BrowserWindow, OpensWithItsInitialTexts) {
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("高级助手"));
  EXPECT_EQ(window_.Combo2->currentText(), QStringLiteral("选择软件"));
  EXPECT_EQ(window_.Text3->text(), QStringLiteral("查询"));
  EXPECT_EQ(window_.Combo3->currentText(), QStringLiteral("Part"));
  EXPECT_EQ(window_.Text2->text(), QStringLiteral("100"));
  EXPECT_EQ(window_.Combo1->count(), 0);
  EXPECT_FALSE(window_.Command9->isEnabled());
  EXPECT_FALSE(window_.Command7->isEnabled());
}

TEST_F(BrowserWindow, ToolChoiceFillsTheSheetOrLayerChoice) {
  // The sheet names come from the open schematic, so it has to run before the tool is picked.
  logic();
  pick(window_.Combo2, QStringLiteral("Logic"));
  EXPECT_EQ(window_.Combo1->currentText(), QStringLiteral("All"));
  EXPECT_EQ(window_.Combo1->count(), 3);  // "All", "Main", "Power"
  EXPECT_TRUE(window_.Command9->isEnabled());
  pick(window_.Combo2, QStringLiteral("Layout"));
  // Picked twice to show that the choice is refilled and not added to: the count stays at 2. No
  // board is running at this point.
  pick(window_.Combo2, QStringLiteral("Layout"));
  EXPECT_EQ(window_.Combo1->itemText(0), QStringLiteral("All"));
  EXPECT_EQ(window_.Combo1->count(), 2);
  EXPECT_FALSE(window_.Command9->isEnabled());
  EXPECT_TRUE(window_.Command7->isEnabled());
  // Any text other than the two programs is passed on as a window to open; the sheet or layer
  // choice keeps its two entries.
  pick(window_.Combo2, QStringLiteral("Router"));
  EXPECT_EQ(opened_, QStringList({"Router"}));
  EXPECT_FALSE(window_.Command7->isEnabled());
  EXPECT_EQ(window_.Combo1->count(), 2);
}

TEST_F(BrowserWindow, LoadingCountsTheChosenSheetAndListsDecalsOnce) {
  logic();
  pick(window_.Combo2, QStringLiteral("Logic"));
  window_.Command1->click();
  EXPECT_EQ(window_.Text1->text(), QStringLiteral("34"));
  EXPECT_TRUE(items(window_.List4).contains(QStringLiteral("R0603")));
  EXPECT_EQ(items(window_.List4).count(QStringLiteral("R0603")), 1);
  // Loading again replaces the lists, so a decal found only on other sheets disappears.
  pick(window_.Combo1, QStringLiteral("Power"));
  window_.Command1->click();
  EXPECT_EQ(window_.Text1->text(), QStringLiteral("10"));  // the parts with a gate on "Power"
  EXPECT_FALSE(items(window_.List4).contains(QStringLiteral("R0603")));
}

TEST_F(BrowserWindow, NotRunningListsNothingAndSaysNothing) {
  // The program is known but not started, which gives empty lists and no message. No answer is
  // queued for this step.
  pick(window_.Combo2, QStringLiteral("Layout"));
  window_.Command1->click();
  EXPECT_EQ(window_.List4->count(), 0);
  EXPECT_EQ(window_.Text1->text(), QString());
  prompts_.queueAnswer(ui::Answer::Ok);
  // Changing the edit text does not emit activated, so the tool-change handler is skipped and only
  // the load command sees "Router".
  window_.Combo2->setEditText(QStringLiteral("Router"));
  window_.Command1->click();
  EXPECT_EQ(messages(), QStringList({"请选择对应软件"}));
}

TEST_F(BrowserWindow, DecalClickOnTheBoardSelectsAndListsItsParts) {
  const auto board = layout();
  pick(window_.Combo2, QStringLiteral("Layout"));
  window_.Command1->click();
  click(window_.List4, QStringLiteral("R0603"));
  EXPECT_EQ(items(window_.List1), QStringList({"R1", "R2", "R3", "R4", "R5", "R8", "R9", "R10"}));
  // 4.7K and 4.7k are one display value.
  EXPECT_EQ(items(window_.List2), QStringList({"100R", "10K", "22R", "330R", "4.7K"}));
  EXPECT_EQ(window_.Text1->text(), QStringLiteral("8"));
  EXPECT_EQ(selected(*board).size(), 8);
  EXPECT_EQ(calls(*board, QStringLiteral("ModelessCmd")).last(), QStringLiteral("z *"));
  // Eight parts were selected, and the scale is left alone for more than one.
  EXPECT_TRUE(calls(*board, QStringLiteral("SetScale")).isEmpty());

  // One part with "Only": its layer alone, and the scale by the scale box.
  pick(window_.Combo1, QStringLiteral("Only"));
  window_.Text2->setText(QStringLiteral("200"));
  // SO8 is used by a single part, which is what brings the scale box into play.
  click(window_.List4, QStringLiteral("SO8"));
  EXPECT_EQ(calls(*board, QStringLiteral("ModelessCmd")).last(), QStringLiteral("z 1"));
  EXPECT_EQ(calls(*board, QStringLiteral("SetScale")).size(), 1);
}

TEST_F(BrowserWindow, ValueClickWalksTheDecalsPartsAndKeepsTheWorkingList) {
  const auto board = layout();
  pick(window_.Combo2, QStringLiteral("Layout"));
  window_.Command1->click();
  click(window_.List4, QStringLiteral("R0603"));
  // The click goes through the parts remembered from the decal click before it, and takes both
  // spellings, 4.7K and 4.7k.
  click(window_.List2, QStringLiteral("4.7K"));
  EXPECT_EQ(items(window_.List3), QStringList({"R3", "R4"}));
  EXPECT_EQ(window_.Text4->text(), QStringLiteral("4.7K"));
  EXPECT_EQ(selected(*board), QStringList({"R3", "R4"}));
  // This mark is what lets the next part click leave the working list alone.
  EXPECT_EQ(window_.KeepWorkingList, QStringLiteral("ok"));
  click(window_.List1, QStringLiteral("R5"));
  EXPECT_EQ(items(window_.List3), QStringList({"R3", "R4"}));
  EXPECT_EQ(window_.属性->text(), QStringLiteral("R5  R0603  100R"));
  EXPECT_EQ(window_.Text1->text(), QStringLiteral("1"));
  // A part click empties the value box that the value click had filled.
  EXPECT_EQ(window_.Text4->text(), QString());
}

TEST_F(BrowserWindow, NothingSelectsThePartsWithoutValueAndAMissingBoardPartIsReported) {
  const auto board = layout();
  pick(window_.Combo2, QStringLiteral("Layout"));
  // The filter lists the matching parts and their values, so "Nothing" can be clicked without a
  // decal click first.
  prompts_.queueInput(QStringLiteral("tp"));
  window_.Command3->click();
  click(window_.List2, QStringLiteral("Nothing"));
  EXPECT_EQ(items(window_.List3), QStringList({"TP1"}));
  EXPECT_EQ(selected(*board), QStringList({"TP1"}));

  window_.Check1->setChecked(true);
  // Added by hand, so that a name the board does not hold can be clicked.
  window_.List1->addItem(QStringLiteral("R77"));
  prompts_.queueAnswer(ui::Answer::Ok);
  click(window_.List1, QStringLiteral("R77"));
  EXPECT_EQ(messages(), QStringList({"请选择Logic软件"}));
  EXPECT_EQ(window_.属性->text(), QString());
  EXPECT_EQ(window_.Text1->text(), QStringLiteral("1"));
  EXPECT_EQ(window_.Text3->text(), QString());
  // The failed click also drops the earlier selection of TP1.
  EXPECT_TRUE(selected(*board).isEmpty());
}

TEST_F(BrowserWindow, TheDecalsPartsAreDroppedWhenTheToolChoiceChanges) {
  layout();
  pick(window_.Combo2, QStringLiteral("Layout"));
  window_.Command1->click();
  click(window_.List4, QStringLiteral("R0603"));
  ASSERT_TRUE(window_.DecalParts);
  pick(window_.Combo2, QStringLiteral("Logic"));
  // Parts remembered from the board must not serve a value click meant for the schematic.
  EXPECT_FALSE(window_.DecalParts);
}

TEST_F(BrowserWindow, FilterWithAnUnclosedBracketListsNothing) {
  const auto schematic = logic();
  pick(window_.Combo2, QStringLiteral("Logic"));
  prompts_.queueInput(QStringLiteral("r1"));
  window_.Command3->click();
  // The keyword takes R10 as well, since it may match part of a name.
  EXPECT_EQ(items(window_.List1), QStringList({"R1", "R10"}));
  EXPECT_EQ(window_.KeepWorkingList, QStringLiteral("ok"));
  prompts_.queueInput(QStringLiteral("[r"));
  window_.Command3->click();
  // A filter that matches nothing still clears what the previous one left in the list, the count
  // and the selection.
  EXPECT_EQ(window_.List1->count(), 0);
  EXPECT_EQ(window_.Text1->text(), QString());
  EXPECT_TRUE(selected(*schematic).isEmpty());
}

TEST_F(BrowserWindow, AddAndDeleteTheWorkingList) {
  logic();
  pick(window_.Combo2, QStringLiteral("Logic"));
  prompts_.queueInput(QStringLiteral("c"));
  window_.Command3->click();
  // Meant for the message below: nothing is selected in the list yet.
  prompts_.queueAnswer(ui::Answer::Ok);
  window_.Command4->click();
  EXPECT_EQ(messages().last(), QStringLiteral("  没有选择元件."));
  // Rows 0, 2 and 3 hold C1, C3 and C4; skipping one shows that the selection is copied and not
  // the whole range.
  for (int i : {0, 2, 3}) window_.List1->item(i)->setSelected(true);
  window_.Command4->click();
  EXPECT_EQ(items(window_.List3), QStringList({"C1", "C3", "C4"}));
  window_.List3->item(1)->setSelected(true);
  window_.Command8->click();
  // Deleting takes out only the selected middle entry, and the count follows the list.
  EXPECT_EQ(items(window_.List3), QStringList({"C1", "C4"}));
  EXPECT_EQ(window_.Text1->text(), QStringLiteral("2"));
}

TEST_F(BrowserWindow, PartNameClickInTheSchematicRunsTheZoomMacroAndTheLiveLookup) {
  const auto schematic = logic();
  const auto board = layout();
  pick(window_.Combo2, QStringLiteral("Logic"));
  window_.Check1->setChecked(true);
  // The list has to hold R4 before it can be clicked, so the filter runs first.
  prompts_.queueInput(QStringLiteral("R4"));
  window_.Command3->click();
  click(window_.List1, QStringLiteral("R4"));
  EXPECT_EQ(window_.属性->text(), QStringLiteral("R4  R0603  4.7K"));
  // The log shows a placeholder for the folder, which keeps the expected text the same on every
  // machine.
  EXPECT_EQ(calls(*schematic, QStringLiteral("RunMacro")),
            QStringList({"<DefaultFilePath>\\temp.MCR,MACRO1"}));
  EXPECT_FALSE(QFileInfo::exists(QDir(schematic->defaultFilePath()).filePath("temp.mcr")));
  // The board part is selected and agrees: the plain colour.
  EXPECT_EQ(window_.Text3->text(), QStringLiteral("R4"));
  EXPECT_EQ(selected(*board), QStringList({"R4"}));
  EXPECT_EQ(window_.Text3->palette().color(QPalette::Base),
            QApplication::palette().color(QPalette::Base));
}

// The lookup runs as soon as the search box text changes, without Enter. It compares the board
// part's value with the one in the property line, so that line is set first each time. Red marks a
// part whose value differs, and pale yellow a name the board does not have.
TEST_F(BrowserWindow, LiveLookupColoursMissesAndMismatches) {
  const auto board = layout();
  // Logic is only named here, not started: the lookup needs just the board.
  window_.Combo2->setEditText(QStringLiteral("Logic"));
  window_.属性->setText(QStringLiteral("R1  R0603  22K"));
  window_.Check1->setChecked(true);
  window_.Text3->setText(QStringLiteral("R1"));
  EXPECT_EQ(window_.Text3->palette().color(QPalette::Base), QColor(255, 0, 0));
  window_.Text3->setText(QStringLiteral("R"));
  EXPECT_EQ(window_.Text3->palette().color(QPalette::Base), QColor(255, 255, 128));
  EXPECT_TRUE(selected(*board).isEmpty());
  // A value differing only in case counts as equal.
  window_.属性->setText(QStringLiteral("R4  R0603  4.7K"));
  window_.Text3->setText(QStringLiteral("R4"));
  EXPECT_EQ(window_.Text3->palette().color(QPalette::Base),
            QApplication::palette().color(QPalette::Base));
}

// sendEvent delivers the key at once and does not take ownership, so the event can live on the
// stack and the search is finished on return.
void pressEnter(SearchBox* box) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(box, &press);
}

TEST_F(BrowserWindow, EnterSearchesByKind) {
  const auto board = layout();
  pick(window_.Combo2, QStringLiteral("Layout"));
  // Typed in small letters on purpose: the part is still found, and the emptied box shows that the
  // search went through.
  window_.Text3->setText(QStringLiteral("jmp1"));
  pressEnter(window_.Text3);
  EXPECT_EQ(window_.Text3->text(), QString());
  pick(window_.Combo3, QStringLiteral("Decal"));
  window_.Text3->setText(QStringLiteral("SOT23"));
  pressEnter(window_.Text3);
  // A decal search narrows the decal list to the one found and lists its parts, as a click on the
  // decal would.
  EXPECT_EQ(items(window_.List4), QStringList({"SOT23"}));
  EXPECT_EQ(items(window_.List1), QStringList({"Q1", "Q2"}));
  EXPECT_EQ(window_.Text1->text(), QStringLiteral("2"));
  pick(window_.Combo3, QStringLiteral("Net"));
  window_.Text3->setText(QStringLiteral("GND"));
  pressEnter(window_.Text3);
  EXPECT_TRUE(window_.属性->text().startsWith(QStringLiteral("GND  ")));
  // The net search also clears the decal list left by the search before it.
  EXPECT_EQ(window_.List4->count(), 0);
  prompts_.queueAnswer(ui::Answer::Ok);
  window_.Combo2->setEditText(QStringLiteral("Logic"));
  window_.Text3->setText(QStringLiteral("GND"));
  pressEnter(window_.Text3);
  EXPECT_EQ(messages(), QStringList({"请打开Logic软件"}));
  // When the program is not running the box keeps its text, so the search can be repeated once it
  // is.
  EXPECT_EQ(window_.Text3->text(), QStringLiteral("GND"));
}

// The tool choice still shows its initial text, which together with "Part" means a search in both
// programs.
TEST_F(BrowserWindow, EnterWithNoProgramChosenFindsThePartInBoth) {
  const auto board = layout();
  const auto schematic = logic();
  window_.Text3->setText(QStringLiteral("U1"));
  pressEnter(window_.Text3);
  EXPECT_EQ(window_.属性->text(), QStringLiteral("U1  SO8  LM358"));
  EXPECT_EQ(selected(*board), QStringList({"U1"}));
  EXPECT_EQ(selected(*schematic), QStringList({"U1"}));
  EXPECT_EQ(window_.Text3->text(), QString());
}

TEST_F(BrowserWindow, ValueEditWritesEveryWorkingListEntry) {
  const auto board = layout();
  pick(window_.Combo2, QStringLiteral("Layout"));
  window_.Command1->click();
  click(window_.List4, QStringLiteral("R0603"));
  click(window_.List2, QStringLiteral("4.7K"));
  // An entry that names no part does not stop the edit. The message counts the working list
  // entries, so it says 3 while two parts are changed.
  window_.List3->addItem(QStringLiteral("NOPE"));
  prompts_.queueAnswer(ui::Answer::Ok);
  window_.Text4->setText(QStringLiteral("4k7"));
  window_.Command2->click();
  EXPECT_EQ(messages().last(), QStringLiteral("3个元件属性修改为4k7"));
  // The value is written as typed, not in the capitals used for display.
  EXPECT_EQ(value(*board, "R3"), QStringLiteral("4k7"));
  EXPECT_EQ(value(*board, "R4"), QStringLiteral("4k7"));
}

// Copies from the board to the schematic, matching parts by name. Names found only on the board
// end up in the working list together with their value, and names found only in the schematic in
// the part list.
TEST_F(BrowserWindow, SyncCopiesValuesAndListsWhatOnlyOneSideHolds) {
  const auto board = layout();
  const auto schematic = logic();
  // The board gains a value holding the separator; the schematic part TP1 has no value.
  window_.Combo2->setEditText(QStringLiteral("Layout"));
  window_.List3->addItem(QStringLiteral("R1"));
  window_.Text4->setText(QStringLiteral("1/ /2"));
  prompts_.queueAnswer(ui::Answer::Ok);
  window_.Command2->click();
  // One rename gives an unmatched part on each side: R99 on the board and R2 in the schematic.
  board->activeDocument()->components()->item(QStringLiteral("R2"))->setName(QStringLiteral("R99"));
  // Answers are used in the order queued: Yes to the question, then Ok to the closing message.
  prompts_.queueAnswer(ui::Answer::Yes);
  prompts_.queueAnswer(ui::Answer::Ok);
  window_.Command6->click();
  EXPECT_EQ(value(*schematic, "R1"), QStringLiteral("1/ /2"));
  EXPECT_EQ(value(*schematic, "TP1"), QStringLiteral(""));
  EXPECT_EQ(items(window_.List3), QStringList({"R99/ /10K"}));
  EXPECT_EQ(items(window_.List1), QStringList({"R2"}));
  EXPECT_EQ(window_.KeepWorkingList, QStringLiteral("ok"));
  // All 34 schematic parts except R2.
  EXPECT_EQ(messages().last(), QStringLiteral("同步了33个元件属性"));
  EXPECT_TRUE(schematic->visible());
  // The schematic is hidden during the work and has to be shown again at the end.
  EXPECT_EQ(calls(*schematic, QStringLiteral("Visible")), QStringList({"false", "true"}));
}

// The question comes before any reading, so after No the log holds no GetObjects call.
TEST_F(BrowserWindow, SyncAnsweredNoChangesNothing) {
  const auto schematic = logic();
  window_.Combo2->setEditText(QStringLiteral("Logic"));
  prompts_.queueAnswer(ui::Answer::No);
  window_.Command6->click();
  EXPECT_EQ(window_.List3->count(), 0);
  EXPECT_TRUE(calls(*schematic, QStringLiteral("GetObjects")).isEmpty());
}

class DecalChange : public BrowserFixture {
 protected:
  void SetUp() override {
    schematic_ = logic();
    // Picking Logic is what enables Command9, and click does nothing on a disabled button.
    pick(window_.Combo2, QStringLiteral("Logic"));
  }
  // Clears the whole selection first, because the command takes exactly one selected part as its
  // sample.
  void selectOnly(const char* name) {
    auto doc = schematic_->activeDocument();
    doc->selectObjects(std::nullopt, std::nullopt, false);
    doc->components()->item(QString::fromLatin1(name))->setSelected(true);
  }
  bool macroFileLeft() const {
    return QFileInfo::exists(QDir(schematic_->defaultFilePath()).filePath("temp.mcr"));
  }
  std::shared_ptr<automation::pads::Application> schematic_;
};

// The sample's decal and value decide which parts change. One macro runs for each of the three
// parts, and R3 shares the decal but not the value, so it keeps R0603.
TEST_F(DecalChange, ChangesEveryPartLikeTheSample) {
  selectOnly("R1");
  // The quote in the new name shows that it passes through the macro's string and arrives as a
  // single quote.
  prompts_.queueInput(QStringLiteral("R0402\"X"));
  prompts_.queueAnswer(ui::Answer::Ok);
  window_.Command9->click();
  // R1, R2 and R9: decal R0603 and the value 10K, compared exactly.
  EXPECT_EQ(items(window_.List3), QStringList({"R1", "R2", "R9"}));
  EXPECT_EQ(window_.Text1->text(), QStringLiteral("3"));
  EXPECT_EQ(component(*schematic_, "R2")["decal"].toString(), QStringLiteral("R0402\"X"));
  EXPECT_EQ(component(*schematic_, "R3")["decal"].toString(), QStringLiteral("R0603"));
  EXPECT_EQ(calls(*schematic_, QStringLiteral("RunMacro")).size(), 3);
  // The sum the fixture kept over the three runs, in milliseconds; no time is really spent.
  EXPECT_EQ(paused_, 3000);
  EXPECT_FALSE(macroFileLeft());
  EXPECT_EQ(messages().last(), QStringLiteral("     Okay!"));
}

// A missing value is compared like any other, so a sample without one does not match every part.
TEST_F(DecalChange, ASampleWithoutValueMatchesOnlyPartsWithoutValue) {
  selectOnly("TP1");
  prompts_.queueInput(QStringLiteral("TP2MM"));
  prompts_.queueAnswer(ui::Answer::Ok);
  window_.Command9->click();
  EXPECT_EQ(items(window_.List3), QStringList({"TP1"}));
}

// Both refusals have to leave no trace: no working list, no macro file and no RunMacro call.
TEST_F(DecalChange, RefusesBeforeWritingTheMacroFile) {
  auto doc = schematic_->activeDocument();
  // Two parts are selected, so there is no single sample to go by.
  doc->components()->item(QStringLiteral("R1"))->setSelected(true);
  doc->components()->item(QStringLiteral("R2"))->setSelected(true);
  prompts_.queueInput(QStringLiteral("R0402"));
  prompts_.queueAnswer(ui::Answer::Ok);
  window_.Command9->click();
  EXPECT_EQ(prompts_.dialogs().back().title, QStringLiteral("PartwrightTool"));
  EXPECT_EQ(messages().last(), QStringLiteral("请选择一个取样元件"));
  // This name holds a line break, which decalChangeMacro refuses, since the rest would run as a
  // macro line.
  prompts_.queueInput(QStringLiteral("R0402\nDlgQueryPart.Close.Click()"));
  prompts_.queueAnswer(ui::Answer::Ok);
  window_.Command9->click();
  EXPECT_EQ(window_.List3->count(), 0);
  EXPECT_FALSE(macroFileLeft());
  EXPECT_TRUE(calls(*schematic_, QStringLiteral("RunMacro")).isEmpty());
}

}  // namespace
}  // namespace partwright::padstools
