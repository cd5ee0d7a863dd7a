/*
 * Pins down the error numbers and object lifetimes that callers of the object model rely on. A
 * look-up by name that finds nothing returns a null pointer, and the error, 91, comes only when
 * requireObject is asked to use it. An index out of range gives 9, a program that has ended 429, a
 * call the program does not offer 438, and a refused value or a deleted object 1004.
 */
#include "pads_test_support.h"

#include <gtest/gtest.h>
#include <QFileInfo>

namespace partwright::builtin::pads {
namespace {

using namespace testing;
namespace ap = automation::pads;

TEST(ObjectModel, MissingNamesGiveNoObjectThenError91OnUse) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  const auto doc = program.document();
  const auto missing = doc->components()->item(QStringLiteral("R99"));
  EXPECT_EQ(missing, nullptr);
  // requireObject turns the null pointer into error 91; calling a method straight through missing
  // would be undefined behaviour.
  EXPECT_EQ(errorOf([&] { ap::requireObject(missing).setSelected(true); }), 91);
  EXPECT_EQ(doc->nets()->item(QStringLiteral("NOPE")), nullptr);
  EXPECT_EQ(doc->pins()->item(QStringLiteral("R1.9")), nullptr);
  EXPECT_EQ(doc->jumpers()->item(QStringLiteral("R1")), nullptr);
  // For layers a number is the layer's own number and not a position, so an unused one gives null
  // where components() would treat it as an index.
  EXPECT_EQ(doc->layers()->item(7), nullptr);
  EXPECT_EQ(doc->layers()->item(26)->name(), QStringLiteral("Silkscreen Top"));  // by number
  const auto r2 = doc->components()->item(QStringLiteral("R2"));
  EXPECT_EQ(r2->attributes()->item(QStringLiteral("Comment")), nullptr);
  EXPECT_EQ(r2->attributes()->item(QStringLiteral("Value"))->value(), QStringLiteral("4.7K"));
  // Positions start at 1, so 0 is an error and not a null result.
  EXPECT_EQ(errorOf([&] { doc->components()->item(0); }), 9);
}

TEST(ObjectModel, NotRunningIs429AndNoDocumentIs91) {
  auto program = startPadsProgram(automation::PadsProgram::Logic);
  const auto none = program->activeDocument();
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(errorOf([&] { ap::requireObject(none).components(); }), 91);

  openDesignFile(*program, fixture(QStringLiteral("small.sch")));
  const auto doc = program->activeDocument();
  // Fetched before the program ends, to show that objects a caller already holds fail as well.
  const auto r1 = doc->components()->item(QStringLiteral("R1"));
  dynamic_cast<PadsApplication&>(*program).end();
  // The shared pointer keeps the application object alive after end(), so the calls can still
  // report 429.
  EXPECT_EQ(errorOf([&] { program->activeDocument(); }), 429);
  EXPECT_EQ(errorOf([&] { r1->setSelected(true); }), 429);
  EXPECT_EQ(errorOf([&] { program->setStatusBarText(QStringLiteral("x")); }), 429);
}

TEST(ObjectModel, RenameRefusesANameInUse) {
  const auto program = startWith(automation::PadsProgram::Logic, QStringLiteral("small.sch"));
  const auto doc = program.document();
  const auto r2 = doc->components()->item(QStringLiteral("R2"));
  EXPECT_EQ(errorOf([&] { r2->setName(QStringLiteral("R1")); }), 1004);
  EXPECT_EQ(errorOf([&] { r2->setName(QString()); }), 1004);
  // Both refused names must leave the old one in place.
  EXPECT_EQ(r2->name(), QStringLiteral("R2"));
  r2->setName(QStringLiteral("R7"));
  EXPECT_EQ(r2->name(), QStringLiteral("R7"));
  EXPECT_EQ(doc->components()->item(QStringLiteral("R2")), nullptr);
  EXPECT_NE(doc->components()->item(QStringLiteral("R7")), nullptr);
  // The old name is free again; pins follow the part's name.
  doc->components()->item(QStringLiteral("R1"))->setName(QStringLiteral("R2"));
  // Pin names are built from the part's current name: the former R1 is now R2, so its pin 1 is
  // found as R2.1.
  EXPECT_NE(doc->pins()->item(QStringLiteral("R2.1")), nullptr);
  EXPECT_EQ(errorOf([&] { r2->setName(QStringLiteral("R7")); }), 0);  // its own name is no conflict
}

TEST(ObjectModel, AttributesDeleteAndAddKeepOrder) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  const auto attributes =
      program.document()->components()->item(QStringLiteral("R1"))->attributes();
  attributes->remove(QStringLiteral("Value"));
  EXPECT_EQ(attributes->item(QStringLiteral("Value")), nullptr);
  EXPECT_EQ(attributes->count(), 1);
  attributes->add(QStringLiteral("Value"), QStringLiteral("22K"));
  ASSERT_EQ(attributes->count(), 2);
  // Value was listed first. Deleting it and adding it again puts it at the end, so Comment moves
  // up to position 1.
  EXPECT_EQ(attributes->item(1)->name(), QStringLiteral("Comment"));
  EXPECT_EQ(attributes->item(2)->name(), QStringLiteral("Value"));
  EXPECT_EQ(attributes->item(QStringLiteral("Value"))->value(), QStringLiteral("22K"));
  // Removing a name that is not there is an error, although looking it up with item just gives
  // null.
  EXPECT_EQ(errorOf([&] { attributes->remove(QStringLiteral("Tolerance")); }), 9);
  EXPECT_EQ(errorOf([&] { attributes->add(QStringLiteral("Value"), QStringLiteral("1K")); }), 1004);
  // The refused add must not have overwritten the existing value.
  EXPECT_EQ(attributes->item(QStringLiteral("Value"))->value(), QStringLiteral("22K"));
  // An attribute object looked up before its deletion no longer reads.
  const auto comment = attributes->item(QStringLiteral("Comment"));
  attributes->remove(QStringLiteral("Comment"));
  EXPECT_EQ(errorOf([&] { comment->value(); }), 1004);
}

// The interface declares these methods for all programs, so a call that one of them lacks compiles
// and fails only when it is made.
TEST(ObjectModel, CallsAProgramLacksFailWith438) {
  const auto logic = startWith(automation::PadsProgram::Logic, QStringLiteral("small.sch"));
  EXPECT_EQ(errorOf([&] { logic.app->modelessCmd(QStringLiteral("z *")); }), 438);
  EXPECT_EQ(errorOf([&] { logic.document()->layerName(1); }), 438);
  EXPECT_EQ(errorOf([&] { logic.document()->router(); }), 438);
  const auto layout = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  EXPECT_EQ(errorOf([&] { layout.app->runMacro(QStringLiteral("x.mcr"), QStringLiteral("M")); }),
            438);
}

TEST(ObjectModel, BoardStateCalls) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  const auto doc = program.document();
  doc->setActiveLayer(2);
  EXPECT_EQ(doc->activeLayer(), 2);
  // The board has layers 1, 2 and 26, so 5 cannot become active.
  EXPECT_EQ(errorOf([&] { doc->setActiveLayer(5); }), 1004);
  doc->setVisibility(3, 0);
  // The type number passed to setVisibility is the index into objectVisibility.
  EXPECT_FALSE(program.builtin().design()->objectVisibility[3]);
  EXPECT_EQ(errorOf([&] { doc->setVisibility(14, 1); }), 1004);
  doc->layers()->item(QStringLiteral("Top"))->setVisible(false);
  // Hidden by name and read back by number: both look-ups reach the same layer.
  EXPECT_FALSE(doc->layers()->item(1)->visible());
  EXPECT_EQ(doc->layerType(1), 1);
  EXPECT_EQ(errorOf([&] { doc->layerName(9); }), 1004);
  EXPECT_EQ(doc->nets()->item(QStringLiteral("VCC"))->pins()->count(), 2);
  program.app->setStatusBarText(QStringLiteral("Loading Date,Please Wait!!!"));
  EXPECT_EQ(program.app->statusBarText(), QStringLiteral("Loading Date,Please Wait!!!"));
  EXPECT_TRUE(QFileInfo(program.app->defaultFilePath()).isDir());
}

}  // namespace
}  // namespace partwright::builtin::pads
