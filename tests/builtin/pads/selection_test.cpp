/*
 * Starts a built-in program from small.pcb or small.sch, changes its selection, and reads the
 * result back from the objects, the document's filtered lists or the view. Selection is set on one
 * object with setSelected or on many with selectObjects, where a type or name left out sets no
 * limit. small.pcb opens with U1 already selected, so a test that needs a known start clears
 * everything first.
 */
#include "pads_test_support.h"

#include <gtest/gtest.h>

namespace partwright::builtin::pads {
namespace {

using namespace testing;
namespace ap = automation::pads;

// Keeps the collection's order, and QStringList compares in order, so the expectations below check
// the sequence as well as the members.
QStringList namesOf(ap::Collection<ap::PadsObject>& objects) {
  QStringList names;
  for (const auto& object : objects.items()) names.append(object->name());
  return names;
}

QStringList selectedParts(ap::Document& doc) {
  return namesOf(*doc.getObjects(ap::ObjectType::Component, std::nullopt, true));
}

TEST(Selection, ClearSelectByNameAndSelectAll) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  const auto doc = program.document();
  // U1 starts out selected; without that, the empty list after the clear would prove nothing.
  EXPECT_EQ(selectedParts(*doc), QStringList{QStringLiteral("U1")});

  doc->selectObjects(std::nullopt, std::nullopt, false);
  EXPECT_TRUE(selectedParts(*doc).isEmpty());

  doc->components()->item(QStringLiteral("R2"))->setSelected(true);
  // The jumper is selected as well, so the next check shows that the component filter leaves it
  // out.
  doc->jumpers()->item(QStringLiteral("JMP1"))->setSelected(true);
  EXPECT_EQ(selectedParts(*doc), QStringList{QStringLiteral("R2")});

  doc->selectObjects(ap::ObjectType::Component, std::nullopt, true);
  EXPECT_EQ(selectedParts(*doc),
            (QStringList{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("U1")}));

  // Clearing with no type clears the jumper too.
  doc->selectObjects(std::nullopt, std::nullopt, false);
  EXPECT_FALSE(doc->jumpers()->item(QStringLiteral("JMP1"))->selected());
}

TEST(Selection, GetObjectsIsASnapshot) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  const auto doc = program.document();
  // Taken while U1 is selected. The clear below must not shrink this list, while the same query
  // made again finds 0.
  const auto before = doc->getObjects(ap::ObjectType::Component, std::nullopt, true);
  doc->selectObjects(std::nullopt, std::nullopt, false);
  ASSERT_EQ(before->count(), 1);
  EXPECT_EQ(before->item(1)->name(), QStringLiteral("U1"));
  EXPECT_FALSE(before->item(1)->selected());  // the object itself is live
  EXPECT_EQ(doc->getObjects(ap::ObjectType::Component, std::nullopt, true)->count(), 0);
  // Members are the program's components, with their own properties.
  const auto all = doc->getObjects(ap::ObjectType::Component, std::nullopt, false);
  // The collection hands out the base type, so decal() can only be reached through a cast.
  const auto first = std::dynamic_pointer_cast<ap::Component>(all->item(1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->decal(), QStringLiteral("R0603"));
  // Items count from 1 and the board has three components, so 4 is the first index past the end.
  EXPECT_EQ(errorOf([&] { all->item(4); }), 9);
  EXPECT_EQ(all->item(QStringLiteral("R2"))->name(), QStringLiteral("R2"));
}

TEST(Selection, GetObjectsMatchesANamePatternWithoutCase) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  const auto doc = program.document();
  EXPECT_EQ(namesOf(*doc->getObjects(ap::ObjectType::Component, QStringLiteral("R*"), false)),
            (QStringList{QStringLiteral("R1"), QStringLiteral("R2")}));
  EXPECT_EQ(namesOf(*doc->getObjects(ap::ObjectType::Component, QStringLiteral("u*"), false)),
            QStringList{QStringLiteral("U1")});
  // VCC comes before GND: the list is not sorted by name.
  EXPECT_EQ(namesOf(*doc->getObjects(ap::ObjectType::Net, std::nullopt, false)),
            (QStringList{QStringLiteral("VCC"), QStringLiteral("GND")}));
  // An unclosed bracket is an error, not a pattern that matches nothing.
  EXPECT_EQ(
      errorOf([&] { doc->getObjects(ap::ObjectType::Component, QStringLiteral("[R"), false); }),
      1004);
}

TEST(Selection, ADecalSelectsItsParts) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  const auto doc = program.document();
  doc->selectObjects(std::nullopt, std::nullopt, false);
  // Selecting a decal selects the parts that use it. R1 and R2 share R0603 and U1 does not, so U1
  // stays out.
  doc->decals()->item(QStringLiteral("R0603"))->setSelected(true);
  EXPECT_EQ(selectedParts(*doc), (QStringList{QStringLiteral("R1"), QStringLiteral("R2")}));
  EXPECT_TRUE(doc->decals()->item(QStringLiteral("R0603"))->selected());
  // Three components give two decals, since a shared decal is listed once.
  EXPECT_EQ(doc->decals()->count(), 2);
  EXPECT_EQ(doc->decals()->item(QStringLiteral("r0603")), nullptr);  // names keep their case
}

TEST(Selection, SchematicPartsAreSelectedThroughTheirGates) {
  const auto program = startWith(automation::PadsProgram::Logic, QStringLiteral("small.sch"));
  const auto doc = program.document();
  doc->selectObjects(std::nullopt, std::nullopt, false);
  const auto u1 = doc->components()->item(QStringLiteral("U1"));
  // One selected gate is enough for the whole part to read as selected.
  u1->gates()->item(2)->setSelected(true);
  EXPECT_TRUE(u1->selected());
  EXPECT_EQ(namesOf(*doc->getObjects(ap::ObjectType::Gate, std::nullopt, true)),
            QStringList{QStringLiteral("U1-B")});
  // In the other direction, selecting the part takes all its gates: the count goes from 1 to 2.
  u1->setSelected(true);
  EXPECT_EQ(doc->getObjects(ap::ObjectType::Gate, std::nullopt, true)->count(), 2);
  doc->pins()->item(QStringLiteral("R1.2"))->setSelected(true);
  EXPECT_TRUE(doc->pins()->item(QStringLiteral("R1.2"))->selected());
  doc->selectObjects(std::nullopt, std::nullopt, false);
  EXPECT_FALSE(doc->pins()->item(QStringLiteral("R1.2"))->selected());
  EXPECT_FALSE(u1->selected());
}

TEST(Selection, ViewFitsTheSelection) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  const auto doc = program.document();
  const auto view = doc->activeView();
  // U1 would otherwise still be selected and widen the extents measured below.
  doc->selectObjects(std::nullopt, std::nullopt, false);
  doc->components()->item(QStringLiteral("R1"))->setSelected(true);
  view->setExtentsToSelection();
  // A reference into the design, so the later checks see each change to the view without fetching
  // it again.
  const auto& state = program.builtin().design()->view;
  // R1 and its pins, 970..1030 across, padded by 100 on each side.
  EXPECT_DOUBLE_EQ(state.x1, 870);
  EXPECT_DOUBLE_EQ(state.x2, 1130);
  // Zoom follows from the width shown: 1130 - 870 = 260, and 100000 / 260 is about 384.6.
  EXPECT_DOUBLE_EQ(view->zoom(), 100000.0 / 260);
  view->setScale(view->zoom() * 0.001 * 100);
  EXPECT_DOUBLE_EQ(state.scale, view->zoom() * 0.1);
  // An empty selection leaves the view where it was.
  doc->selectObjects(std::nullopt, std::nullopt, false);
  view->setExtentsToSelection();
  EXPECT_DOUBLE_EQ(state.x1, 870);
}

}  // namespace
}  // namespace partwright::builtin::pads
