/*
 * Drives a complete Program through its widgets and checks what a user would see: windows,
 * captions, dialogs and the bytes of the settings file. ProgramFixture starts a new Program for
 * each test on a fake desktop, with a settings path inside a temporary folder. Tests queue the
 * answers to dialogs before the click or read that raises them. The settings load only on first
 * use, which creates both the settings window and a missing file, so many tests depend on when
 * that first use happens.
 */
#include "app/program.h"
#include "ui/program_exit.h"
#include "ui/scripted_prompts.h"

#include "../command/fake_desktop.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace partwright::app {
namespace {

// A file that cannot be opened reads as empty, so a comparison with expected content fails instead
// of stopping the test.
QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keys as a person types them: they go to the box, which hands them on to its text field.
void typeKeys(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    // Qt's key codes for ASCII letters and digits equal the upper-case character, so 'p' becomes
    // Qt::Key_P. The typed case survives in the event's text.
    const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    // sendEvent delivers at once and does not take ownership, so the events can live on the stack
    // and the caller can check the result straight away.
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
  }
}

void pressEnter(QWidget* target) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(target, &press);
  QCoreApplication::sendEvent(target, &release);
}

// A pick from the list, as the user's click raises it.
void pick(QComboBox* combo, const QString& text) {
  const int index = combo->findText(text, Qt::MatchExactly);
  // A failed assertion leaves only this helper; the test that called it carries on.
  ASSERT_GE(index, 0) << text.toStdString();
  combo->setCurrentIndex(index);
  // setCurrentIndex does not raise activated, which Qt keeps for choices made by the user, so the
  // signal is emitted by hand.
  emit combo->activated(index);
}

// Holds the program and all it is built with. The members are destroyed in reverse order, so
// program stands last and goes before the desktop, the prompts and the folder.
struct ProgramFixture : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    settingsPath = dir.filePath("Partwright.txt");
    // Set before the Program exists, so that no test reads or writes the settings of the person
    // running it.
    qputenv("PARTWRIGHT_SETTINGS", settingsPath.toUtf8());
    // Counts the calls of the end callback, so tests can tell one ending from a repeated one.
    program = std::make_unique<Program>(desktop, prompts, [this] { ++ends; });
    program->start();
  }
  void TearDown() override {
    // The program goes first, while the variable still names the temporary path.
    program.reset();
    qunsetenv("PARTWRIGHT_SETTINGS");
  }

  QTemporaryDir dir;
  QString settingsPath;
  testing::FakeDesktop desktop;
  ui::ScriptedPrompts prompts;
  int ends = 0;
  std::unique_ptr<Program> program;
};

TEST_F(ProgramFixture, StartUpShowsToolWithTheSourceList) {
  Tool& tool = program->tool();
  EXPECT_TRUE(tool.isVisible());
  EXPECT_EQ(tool.windowTitle(), QStringLiteral("Partwright"));
  EXPECT_EQ(tool.size(), QSize(208, 233));  // 3120 x 3495 twips
  EXPECT_EQ(tool.Command1->geometry(), QRect(108, 16, 46, 23));
  QStringList entries;
  for (int i = 0; i < tool.Combo1->count(); ++i) entries << tool.Combo1->itemText(i);
  EXPECT_EQ(entries, sourceEntries());
  EXPECT_EQ(entries.size(), 14);
  EXPECT_EQ(tool.Combo1->currentText(), QStringLiteral("选择软件"));
  EXPECT_EQ(tool.Combo1->lineEdit()->cursorPosition(), 0);
  // The text shown at start is only edit text: index -1 means that no entry is selected.
  EXPECT_EQ(tool.Combo1->currentIndex(), -1);
  EXPECT_EQ(tool.Command4->text(), QStringLiteral("Pads Protel"));
  EXPECT_TRUE(tool.Timer1->isActive());
  EXPECT_EQ(tool.Timer1->interval(), 100);
  // The settings are not read at start.
  EXPECT_EQ(program->settingsWindowIfCreated(), nullptr);
  EXPECT_FALSE(QFile::exists(settingsPath));
}

TEST_F(ProgramFixture, PickingASourceSetsTheCaptionOfCommand4) {
  Tool& tool = program->tool();
  // Protel99se comes before each other source, so the caption has to change on every step. A pick
  // that did nothing could not pass by finding the right caption already there.
  const struct {
    const char* pick;
    const char* caption;
  } steps[] = {{"Protel99se", "Protel Ref"}, {"Altium Designer", "Pads Protel"},
               {"Protel99se", "Protel Ref"}, {"Logic", "Pads Protel"},
               {"Protel99se", "Protel Ref"}, {"", "Pads Protel"}};
  for (const auto& step : steps) {
    pick(tool.Combo1, QString::fromUtf8(step.pick));
    EXPECT_EQ(tool.Command4->text(), QString::fromUtf8(step.caption)) << step.pick;
    // The box shows the start of a picked entry ("Altium Designer", not "Designer").
    EXPECT_EQ(tool.Combo1->lineEdit()->cursorPosition(), 0) << step.pick;
  }
  // Typing the text without picking it leaves the caption.
  tool.Combo1->setEditText(QStringLiteral("Protel99se"));
  // The last pick left "Pads Protel" here; had the typed text counted as a pick, the caption would
  // now be "Protel Ref".
  EXPECT_EQ(tool.Command4->text(), QStringLiteral("Pads Protel"));
}

TEST_F(ProgramFixture, TypingIntoTheSourceListKeepsTheTextAndIsNoPick) {
  QComboBox* combo = program->tool().Combo1;
  const struct {
    const char* typed;
    QWidget* target;
  } cases[] = {
      {"Prot", combo},                    // no entry is filled in ("Protel99se")
      {"logi", combo},                    // nor re-cased ("Logic")
      {"Protel99se", combo},              // Enter on an entry's exact text is no pick either
      {"Protel99se", combo->lineEdit()},  // keys sent to the text field itself
  };
  for (const auto& c : cases) {
    // Clears what the previous case typed, since keys are added to the text already in the field.
    combo->lineEdit()->clear();
    typeKeys(c.target, QString::fromUtf8(c.typed));
    pressEnter(c.target);
    EXPECT_EQ(combo->currentText(), QString::fromUtf8(c.typed));
    // The two Protel99se cases give this check its force, because a pick of that entry would turn
    // the caption into "Protel Ref".
    EXPECT_EQ(program->tool().Command4->text(), QStringLiteral("Pads Protel")) << c.typed;
    // An editable QComboBox by default adds the typed text to its list on Enter; the count shows
    // that this one does not.
    EXPECT_EQ(combo->count(), 14) << c.typed;
  }
  // The list still picks.
  pick(combo, QStringLiteral("Protel99se"));
  EXPECT_EQ(program->tool().Command4->text(), QStringLiteral("Protel Ref"));
}

TEST_F(ProgramFixture, TheSourceListShowsItsEntriesInFull) {
  QComboBox* combo = program->tool().Combo1;
  EXPECT_EQ(combo->width(), 85);  // 1275 twips: the box itself keeps its size
  // The open list may be wider than the box: its view must be at least as wide as the longest
  // entry needs.
  EXPECT_GE(combo->view()->minimumWidth(), combo->view()->sizeHintForColumn(0));
}

TEST_F(ProgramFixture, DockingLeavesAnOpenListOnTop) {
  EXPECT_TRUE(Tool::mayComeToFront());
  // Raising Tool while its list is open could cover the list, so the permission must go while the
  // popup shows and come back once it is hidden.
  program->tool().Combo1->showPopup();
  EXPECT_FALSE(Tool::mayComeToFront());
  program->tool().Combo1->hidePopup();
  EXPECT_TRUE(Tool::mayComeToFront());
}

TEST_F(ProgramFixture, CreateWithNoReaderForTheSourceOnlyRefuses) {
  Tool& tool = program->tool();
  // Raises the flag first, so the check at the end proves that even a refused Create clears it.
  program->toolState().skipConversion();
  // "logic" is refused although "Logic" is an entry, so the case of the source text matters.
  for (const char* source : {"选择软件", "", "Part Layer", "Part SMT", "logic"}) {
    tool.Combo1->setEditText(QString::fromUtf8(source));
    // Each click raises one message, so each needs its own answer.
    prompts.queueAnswer(ui::Answer::Ok);
    tool.Command1->click();
  }
  ASSERT_EQ(prompts.dialogs().size(), 5u);
  for (const ui::DialogRecord& dialog : prompts.dialogs()) {
    EXPECT_EQ(dialog.text, QStringLiteral("请选择对应软件"));
    EXPECT_EQ(dialog.title, QStringLiteral("Partwright"));
    EXPECT_EQ(dialog.buttons, ui::Buttons::OK);
  }
  EXPECT_FALSE(program->toolState().conversionSkipped());
  EXPECT_FALSE(prompts.failure());
}

TEST_F(ProgramFixture, ButtonsOfWindowsNotYetBuiltLeaveToolVisible) {
  Tool& tool = program->tool();
  // Helper, Command6 and Command7 hide Tool in the tests below; these five must leave it in view
  // and raise no dialog, so no answer is queued.
  for (QPushButton* button :
       {tool.Compare, tool.Command2, tool.Command3, tool.Command4, tool.Command5}) {
    button->click();
    EXPECT_TRUE(tool.isVisible()) << button->objectName().toStdString();
  }
  EXPECT_TRUE(prompts.dialogs().empty());
}

TEST_F(ProgramFixture, ReNameSwapsToolForTheRenumberingWindowWhichHidesOnClose) {
  Tool& tool = program->tool();
  tool.Command6->click();
  QWidget* renumbering = nullptr;
  for (const auto& [name, window] : program->windows()) {
    if (name == QStringLiteral("Logic元件重新编号")) renumbering = window;
  }
  ASSERT_NE(renumbering, nullptr);
  EXPECT_TRUE(renumbering->isVisible());
  EXPECT_FALSE(tool.isVisible());
  // The text marks this window's state, so that the second opening can show it was kept.
  renumbering->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("X"));
  // close() returns false when the window refuses the close event. It hides itself instead and
  // lives on for the next opening.
  EXPECT_FALSE(renumbering->close());
  EXPECT_TRUE(tool.isVisible());
  tool.Command6->click();
  EXPECT_EQ(renumbering->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(),
            QStringLiteral("X"));
}

TEST_F(ProgramFixture, HelperSwapsToolForTheBrowserUntilTheBrowserCloses) {
  Tool& tool = program->tool();
  tool.Helper->click();
  QWidget* browser = nullptr;
  for (const auto& [name, window] : program->windows()) {
    if (name == QStringLiteral("Decal")) browser = window;
  }
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->isVisible());
  EXPECT_FALSE(tool.isVisible());
  // As with the renumbering window, the close is refused and turned into hiding, and Tool comes
  // back.
  EXPECT_FALSE(browser->close());
  EXPECT_FALSE(browser->isVisible());
  EXPECT_TRUE(tool.isVisible());
}

TEST_F(ProgramFixture, BomButtonSwapsToolForTheBomEditorAndBack) {
  Tool& tool = program->tool();
  tool.Command7->click();
  EXPECT_FALSE(tool.isVisible());
  // Kept in a local so that begin() and end() belong to the same container and bom stays valid to
  // the end of the test.
  const auto windows = program->windows();
  const auto bom = std::find_if(windows.begin(), windows.end(),
                                [](const auto& entry) { return entry.first == "BOM_View"; });
  ASSERT_NE(bom, windows.end());
  EXPECT_TRUE(bom->second->isVisible());
  bom->second->close();
  EXPECT_FALSE(bom->second->isVisible());
  EXPECT_TRUE(tool.isVisible());
}

TEST_F(ProgramFixture, ClosingToolEndsTheProgram) {
  // Opens a second window first, to show that the end of the program hides it along with Tool.
  program->tool().Command8->click();
  ASSERT_NE(program->settingsWindowIfCreated(), nullptr);
  EXPECT_TRUE(program->settingsWindowIfCreated()->isVisible());
  // Unlike the other windows, Tool accepts the close, so close() returns true.
  EXPECT_TRUE(program->tool().close());
  EXPECT_TRUE(program->ended());
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(program->settingsWindowIfCreated()->isVisible());
  EXPECT_FALSE(program->tool().isVisible());
  EXPECT_FALSE(program->tool().Timer1->isActive());
}

TEST_F(ProgramFixture, ProgramExitFromACommandEndsTheProgram) {
  // The runner has to catch the exception itself; if it let it through, the test would fail here.
  // The result is the same as closing Tool, with one call of the end callback.
  program->runner().run([] { throw ui::ProgramExit(); });
  EXPECT_TRUE(program->ended());
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(program->tool().isVisible());
}

TEST_F(ProgramFixture, TheFirstReadOfASettingLoadsTheSettingsWindowUnseen) {
  // This read does the loading: it builds the settings window, which stays hidden, and writes the
  // missing file with its defaults.
  EXPECT_EQ(program->settings().text(Setting::SpreadsheetProgram), QStringLiteral("Excel"));
  设置* window = program->settingsWindowIfCreated();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isVisible());
  // Six values, each ended by CR LF, without a byte-order mark. The escaped bytes are the UTF-8
  // forms of 否 and 是.
  EXPECT_EQ(readBytes(settingsPath),
            QByteArray("Part Type\r\nComment\r\n,\r\n\xE5\x90\xA6\r\n\xE6\x98\xAF\r\nExcel\r\n"));
  EXPECT_EQ(window->Combo1->currentText(), QStringLiteral("Part Type"));
  EXPECT_EQ(window->Combo1->count(), 9);
  EXPECT_EQ(window->Combo1->itemText(5), QStringLiteral("Geomtry Height"));
  EXPECT_EQ(window->Combo3->count(), 2);
  EXPECT_EQ(window->Combo5->itemText(1), QStringLiteral("WPS"));
  EXPECT_EQ(window->Text1->text(), QStringLiteral(","));
}

TEST_F(ProgramFixture, ConfirmWithYesSavesAndWithNoKeepsTheEditsLive) {
  设置& window = program->settingsWindow();
  window.showWindow();
  // Opening the settings window has already created the file, so these are the default bytes.
  const QByteArray original = readBytes(settingsPath);

  window.Combo5->setEditText(QStringLiteral("WPS"));
  window.Text1->setText(QStringLiteral(";"));
  prompts.queueAnswer(ui::Answer::No);
  window.Command2->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(program->tool().isVisible());
  ASSERT_EQ(prompts.dialogs().size(), 1u);
  EXPECT_EQ(prompts.dialogs()[0].text, QStringLiteral("   是否保存当前设置."));
  EXPECT_EQ(prompts.dialogs()[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(readBytes(settingsPath), original);
  // Settings are answered from the window's current texts, not from the file. After No the file
  // still says Excel, yet commands already get WPS.
  EXPECT_EQ(program->settings().text(Setting::SpreadsheetProgram), QStringLiteral("WPS"));
  EXPECT_EQ(program->settings().text(Setting::RefDesSeparator), QStringLiteral(";"));

  prompts.queueAnswer(ui::Answer::Yes);
  // The button works although its window is hidden, and Yes now saves the edits that No had left
  // standing in the fields.
  window.Command2->click();
  EXPECT_EQ(readBytes(settingsPath),
            QByteArray("Part Type\r\nComment\r\n;\r\n\xE5\x90\xA6\r\n\xE6\x98\xAF\r\nWPS\r\n"));
}

// A settings file that cannot be read is named when the settings load, and the defaults stay in
// force, so the spreadsheet commands still know their program.
TEST_F(ProgramFixture, AnUnreadableSettingsFileIsNamedAndTheDefaultsStayInForce) {
  // SetUp has started the program, but nothing has read the settings yet, so the folder is in
  // place before the first load.
  ASSERT_TRUE(QDir().mkpath(settingsPath));  // a folder where the file should be
  prompts.queueAnswer(ui::Answer::Ok);
  EXPECT_EQ(program->settings().text(Setting::SpreadsheetProgram), QStringLiteral("Excel"));
  EXPECT_EQ(program->settings().text(Setting::RefDesSeparator), QStringLiteral(","));
  // Two reads above but one dialog: the problem is reported when the settings load, not on each
  // read.
  ASSERT_EQ(prompts.dialogs().size(), 1u);
  EXPECT_EQ(
      prompts.dialogs()[0].text,
      QStringLiteral("无法读取设置文件 %1\n%1: it is a folder, not a file").arg(settingsPath));
  EXPECT_EQ(prompts.dialogs()[0].buttons, ui::Buttons::OK);
}

TEST_F(ProgramFixture, AFailedSaveNamesTheFile) {
  设置& window = program->settingsWindow();
  // settingsWindow() has just created the file, which must go before a folder can take its name.
  QFile::remove(settingsPath);
  ASSERT_TRUE(QDir().mkpath(settingsPath));  // a folder where the file should go
  // Yes answers the question whether to save, and Ok closes the message about the failure, which
  // is therefore dialogs()[1].
  prompts.queueAnswer(ui::Answer::Yes);
  prompts.queueAnswer(ui::Answer::Ok);
  window.Command2->click();
  ASSERT_EQ(prompts.dialogs().size(), 2u);
  EXPECT_TRUE(prompts.dialogs()[1].text.contains(settingsPath));
}

TEST_F(ProgramFixture, CloseBoxAndEnterHideTheSettingsWindowWithoutSaving) {
  设置& window = program->settingsWindow();
  const QByteArray original = readBytes(settingsPath);
  window.showWindow();
  window.Combo1->setEditText(QStringLiteral("Cost"));
  EXPECT_FALSE(window.close());  // the close is cancelled
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(program->tool().isVisible());
  EXPECT_EQ(&program->settingsWindow(), &window);
  EXPECT_EQ(window.Combo1->currentText(), QStringLiteral("Cost"));

  window.showWindow();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // The key goes to the inner text field, where the keyboard focus of an editable box lies.
  QCoreApplication::sendEvent(window.Combo2->lineEdit(), &enter);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.Combo2->count(), 9);  // Enter adds nothing to the list
  // "Cost" was typed into Combo1 before the first close and is still in force, though the file
  // never received it.
  EXPECT_EQ(program->settings().text(Setting::LogicAttribute), QStringLiteral("Cost"));
  EXPECT_EQ(readBytes(settingsPath), original);
  EXPECT_TRUE(prompts.dialogs().empty());
}

TEST_F(ProgramFixture, EnterInAnAttributeListHidesWithTheTextAsTyped) {
  设置& window = program->settingsWindow();
  const QByteArray original = readBytes(settingsPath);
  for (QComboBox* combo : {window.Combo1, window.Combo2}) {
    window.showWindow();
    combo->lineEdit()->clear();
    // Completion would turn "Part" into a full entry, so the unchanged text proves that none takes
    // place.
    typeKeys(combo, QStringLiteral("Part"));  // "Part Type" and "Part Number" are entries
    pressEnter(combo);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(combo->currentText(), QStringLiteral("Part"));
  }
  EXPECT_EQ(program->settings().text(Setting::LogicAttribute), QStringLiteral("Part"));
  EXPECT_EQ(program->settings().text(Setting::LayoutAttribute), QStringLiteral("Part"));
  EXPECT_EQ(readBytes(settingsPath), original);
  EXPECT_TRUE(prompts.dialogs().empty());

  // Enter in the other lists has no handler.
  window.showWindow();
  window.Combo5->lineEdit()->clear();
  // "W" is the start of the entry "WPS", so this also checks that nothing is filled in.
  typeKeys(window.Combo5, QStringLiteral("W"));
  pressEnter(window.Combo5);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.Combo5->currentText(), QStringLiteral("W"));
}

TEST_F(ProgramFixture, SettingsCaptionsShowWholeAroundTheirPlace) {
  设置& window = program->settingsWindow();
  for (QLabel* label :
       {window.Label1, window.Label2, window.Label3, window.Label4, window.Label5, window.Label6}) {
    SCOPED_TRACE(label->objectName().toStdString());
    // sizeHint is the room the caption needs in the font in use, so the check holds for whatever
    // font the test machine has.
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_GE(label->height(), 13);  // 195 twips at the least
    // Centred on the place the layout gives: 120 + 1095 / 2 twips = 44.5 pixels.
    EXPECT_NEAR(label->geometry().left() + label->width() / 2.0, 44.5, 1.0);
    // A caption widened around its centre also grows to the right and must still end before the
    // first box.
    EXPECT_LT(label->geometry().right(), window.Combo1->geometry().left());
  }
}

}  // namespace
}  // namespace partwright::app
