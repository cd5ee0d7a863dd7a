/*
 * Writes scripts of dialog commands to a file, runs them through runMacro and reads the design to
 * see what changed. MacroTest starts Logic with small.sch and clears the selection, because the
 * Properties dialog works on the selected part. The refusal cases reuse that fixture with faulty
 * scripts and expect error 1004 and an unchanged decal. The last test calls the string literal
 * parser on its own.
 */
#include "builtin/pads/macro_interpreter.h"

#include "pads_test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace partwright::builtin::pads {
namespace {

using namespace testing;
namespace ap = automation::pads;

// The macro file as the program writes it: into DefaultFilePath as "temp.mcr", CR LF line ends,
// then run under the name "<DefaultFilePath>\temp.MCR".
void runMacro(ap::Application& app, const QStringList& lines) {
  const QString folder = app.defaultFilePath();
  QFile file(folder + QStringLiteral("/temp.mcr"));
  // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper, not the
  // calling test.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  for (const QString& line : lines) file.write((line + QStringLiteral("\r\n")).toUtf8());
  file.close();
  // The name passed differs from the one written in both separator and letter case, so the
  // application has to resolve both to find the file.
  app.runMacro(folder + QStringLiteral("\\temp.MCR"), QStringLiteral("MACRO1"));
}

// Turns text into a macro string literal by doubling each inner quote and wrapping the result in
// quotes: a"b becomes "a""b". Empty text gives just the two outer quotes. The copy is needed
// because replace changes the string in place.
QString quoted(const QString& text) {
  return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
         QLatin1Char('"');
}

// The lines follow the dialogs: open the part's properties, open the decal dialog from there,
// assign the decal, confirm, close. Other code relies on these positions: withLine replaces index
// 2, the assignment, and the DialogLeftOpen case keeps the first four lines and so drops the final
// Close.
QStringList decalMacro(const QString& decal) {
  return {QStringLiteral("Application.ExecuteCommand(\"Properties\")"),
          QStringLiteral("DlgQueryPart.PCBDecals.Click()"),
          QStringLiteral("DlgQueryPartDecals.PCBDecal = ") + quoted(decal),
          QStringLiteral("DlgQueryPartDecals.Ok.Click()"),
          QStringLiteral("DlgQueryPart.Close.Click()")};
}

// Each test gets its own fixture object and with it a freshly started program. program is
// initialised with that object, before SetUp takes doc from it.
class MacroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = program.document();
    // Clears any selection the file brings along, so a test has selected exactly the parts it
    // names.
    doc->selectObjects(std::nullopt, std::nullopt, false);
  }
  std::shared_ptr<ap::Component> part(const char* name) {
    return doc->components()->item(QString::fromLatin1(name));
  }
  RunningProgram program = startWith(automation::PadsProgram::Logic, QStringLiteral("small.sch"));
  std::shared_ptr<ap::Document> doc;
};

TEST_F(MacroTest, DecalChangeSetsTheSelectedPartsDecalOnly) {
  part("R2")->setSelected(true);
  runMacro(*program.app, decalMacro(QStringLiteral("R0805")));
  EXPECT_EQ(part("R2")->pcbDecal(), QStringLiteral("R0805"));
  EXPECT_EQ(part("R1")->pcbDecal(), QStringLiteral("R0603"));
  EXPECT_EQ(part("R2")->attributes()->item(QStringLiteral("Value"))->value(),
            QStringLiteral("10k"));
  EXPECT_TRUE(program.builtin().callLog().callNames().contains(QStringLiteral("PCBDecal")));
}

TEST_F(MacroTest, ADecalNameWithQuotesChangesNothingButTheDecal) {
  part("R2")->setSelected(true);
  // Quotes, a closing bracket and blanks, as a typed name may hold them.
  const QString name = QStringLiteral(" SO\"8\"\") DlgQueryPart.Close.Click() ");
  runMacro(*program.app, decalMacro(name));
  EXPECT_EQ(part("R2")->pcbDecal(), name);
  EXPECT_EQ(part("R1")->pcbDecal(), QStringLiteral("R0603"));
  // One logged assignment shows that the quotes inside the name did not end the literal early and
  // start further commands.
  EXPECT_EQ(program.builtin().callLog().callNames().count(QStringLiteral("PCBDecal")), 1);
}

TEST_F(MacroTest, ZoomFitsTheSelection) {
  part("R1")->setSelected(true);
  runMacro(*program.app, {QStringLiteral("ObjectView1.ZoomToSelection()")});
  const auto& view = program.builtin().design()->view;
  EXPECT_DOUBLE_EQ(view.x1, 0);  // R1's gate at 100, 250, padded by 100
  EXPECT_DOUBLE_EQ(view.y2, 350);
}

// A script that must be refused. name becomes part of the test's name through the generator at the
// end of the list, so it must be unique and made of letters and digits.
struct Refusal {
  const char* name;
  QStringList lines;
};

// Uses WithParamInterface because MacroTest already derives from ::testing::Test, which
// TestWithParam would bring in a second time.
class MacroRefusal : public MacroTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MacroRefusal, ChangesNothing) {
  part("R2")->setSelected(true);
  EXPECT_EQ(errorOf([&] { runMacro(*program.app, GetParam().lines); }), 1004);
  // UnknownAfterGoodLines makes this check strict: its five good lines come before the bad one, so
  // the decal they set must not remain once the script is refused.
  EXPECT_EQ(part("R2")->pcbDecal(), QStringLiteral("R0603"));
}

// Swaps one line, counted from 0, of an otherwise good script, so a refusal is down to that line.
QStringList withLine(int index, const QString& line) {
  QStringList lines = decalMacro(QStringLiteral("R0805"));
  lines[index] = line;
  return lines;
}

// OutOfOrder asks for the decal dialog before the properties dialog it is opened from. EmptyDecal
// is well formed, since the literal parser accepts two bare quotes, so its refusal concerns the
// value and not the syntax.
INSTANTIATE_TEST_SUITE_P(
    Cases, MacroRefusal,
    ::testing::Values(
        Refusal{"UnknownLine", {QStringLiteral("Application.Quit()")}},
        Refusal{"UnknownAfterGoodLines", decalMacro(QStringLiteral("R0805"))
                                             << QStringLiteral("Kill \"c:\\x\"")},
        Refusal{"UnclosedLiteral",
                withLine(2, QStringLiteral("DlgQueryPartDecals.PCBDecal = \"R0805"))},
        Refusal{"TextAfterLiteral",
                withLine(2, QStringLiteral("DlgQueryPartDecals.PCBDecal = \"R0805\" & \"X\""))},
        Refusal{"LoneQuoteInside",
                withLine(2, QStringLiteral("DlgQueryPartDecals.PCBDecal = \"R0\"805\""))},
        Refusal{"NoEquals", withLine(2, QStringLiteral("DlgQueryPartDecals.PCBDecal \"R0805\""))},
        Refusal{"OutOfOrder",
                {QStringLiteral("DlgQueryPart.PCBDecals.Click()"),
                 QStringLiteral("Application.ExecuteCommand(\"Properties\")")}},
        Refusal{"DialogLeftOpen", decalMacro(QStringLiteral("R0805")).mid(0, 4)},
        Refusal{"EmptyDecal", decalMacro(QString())}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MacroTest, PropertiesNeedsExactlyOneSelectedPart) {
  // SetUp left nothing selected, so this run has no part to act on; the second run below has two.
  EXPECT_EQ(errorOf([&] { runMacro(*program.app, decalMacro(QStringLiteral("R0805"))); }), 1004);
  part("R1")->setSelected(true);
  part("R2")->setSelected(true);
  EXPECT_EQ(errorOf([&] { runMacro(*program.app, decalMacro(QStringLiteral("R0805"))); }), 1004);
  EXPECT_EQ(part("R1")->pcbDecal(), QStringLiteral("R0603"));
}

// The program joins DefaultFilePath and the file name with a backslash, as PADS Logic on Windows
// takes it. Written under that very name here, the file is still the one RunMacro runs.
TEST_F(MacroTest, AFileWrittenUnderTheWindowsFormOfItsNameRuns) {
  part("R2")->setSelected(true);
  const QString folder = program.app->defaultFilePath();
  // Where a backslash is no path separator, this creates a file whose own name contains one, next
  // to the folder and not inside it.
  QFile file(folder + QStringLiteral("\\temp.mcr"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  for (const QString& line : decalMacro(QStringLiteral("R0805"))) {
    file.write((line + QStringLiteral("\r\n")).toUtf8());
  }
  file.close();
  EXPECT_EQ(errorOf([&] {
              program.app->runMacro(folder + QStringLiteral("\\temp.MCR"),
                                    QStringLiteral("MACRO1"));
            }),
            0);
  // Removed by hand, because the file may lie outside DefaultFilePath.
  file.remove();
  EXPECT_EQ(part("R2")->pcbDecal(), QStringLiteral("R0805"));
}

TEST_F(MacroTest, AMissingMacroFileIsAnError) {
  EXPECT_EQ(errorOf([&] {
              program.app->runMacro(program.app->defaultFilePath() + QStringLiteral("\\none.mcr"),
                                    QStringLiteral("MACRO1"));
            }),
            1004);
  const auto& calls = program.builtin().callLog().records();
  ASSERT_FALSE(calls.empty());
  // The log holds a placeholder for the real folder, so the record does not depend on the machine.
  // The call is logged although it failed.
  EXPECT_EQ(calls.back().args.first().toString(), QStringLiteral("<DefaultFilePath>\\none.mcr"));
}

// A std::nullopt result means the text is not one complete literal. That differs from an empty
// string, which is the value of two bare quotes.
TEST(MacroLiteral, DoubledQuotes) {
  EXPECT_EQ(MacroInterpreter::parseStringLiteral(QStringLiteral("\"a\"\"b\"")),
            QStringLiteral("a\"b"));
  EXPECT_EQ(MacroInterpreter::parseStringLiteral(QStringLiteral("\"\"")), QString());
  EXPECT_EQ(MacroInterpreter::parseStringLiteral(QStringLiteral("\"a\"b\"")), std::nullopt);
  EXPECT_EQ(MacroInterpreter::parseStringLiteral(QStringLiteral("\"a")), std::nullopt);
  EXPECT_EQ(MacroInterpreter::parseStringLiteral(QStringLiteral("a")), std::nullopt);
}

}  // namespace
}  // namespace partwright::builtin::pads
