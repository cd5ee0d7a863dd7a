#include "pads_test_support.h"

#include <gtest/gtest.h>

namespace partwright::builtin::pads {
namespace {

using namespace testing;
namespace ap = automation::pads;

// What the part's own reads give, one call at a time.
ap::BoardPart readOneByOne(ap::Component& c) {
  std::vector<std::pair<QString, QString>> attributes;
  const auto list = c.attributes();
  for (int k = 1; k <= list->count(); ++k) {
    const auto attribute = list->item(k);
    attributes.emplace_back(attribute->name(), attribute->value());
  }
  return {c.name(),      c.decal(),   attributes,  c.pins()->count(), c.layer(), c.positionX(),
          c.positionY(), c.centerX(), c.centerY(), c.orientation(),   c.isSMD(), c.glued()};
}

void expectSameParts(ap::Document& document) {
  const std::optional<std::vector<ap::BoardPart>> atOnce = document.boardParts();
  ASSERT_TRUE(atOnce.has_value());
  const auto parts = document.components()->items();
  ASSERT_EQ(atOnce->size(), parts.size());
  ASSERT_FALSE(parts.empty());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const ap::BoardPart one = readOneByOne(*parts[i]);
    const ap::BoardPart& block = (*atOnce)[i];
    EXPECT_EQ(block.name, one.name);
    EXPECT_EQ(block.decal, one.decal);
    EXPECT_EQ(block.attributes, one.attributes) << one.name.toStdString();
    EXPECT_EQ(block.pins, one.pins) << one.name.toStdString();
    EXPECT_EQ(block.layer, one.layer);
    EXPECT_EQ(block.positionX, one.positionX);
    EXPECT_EQ(block.positionY, one.positionY);
    EXPECT_EQ(block.centerX, one.centerX);
    EXPECT_EQ(block.centerY, one.centerY);
    EXPECT_EQ(block.orientation, one.orientation);
    EXPECT_EQ(block.smd, one.smd);
    EXPECT_EQ(block.glued, one.glued);
  }
}

// The parts read at once are the parts' own reads, in the document's unit of the moment.
TEST(BoardParts, GiveWhatThePartsOwnReadsGive) {
  const RunningProgram program = startWith(automation::PadsProgram::Layout, "small.pcb");
  const auto document = program.document();
  expectSameParts(*document);
  document->setUnit(4);  // millimetres
  expectSameParts(*document);
}

// Only a read that leaves no trace may be taken at once: recorded reads, a failure rule, a
// program that has ended and a schematic give none, and the caller walks the parts.
TEST(BoardParts, NoneWheneverAReadWouldBeSeen) {
  {
    const RunningProgram program = startWith(automation::PadsProgram::Layout, "small.pcb");
    program.builtin().callLog().setRecordReads(true);
    EXPECT_FALSE(program.document()->boardParts().has_value());
  }
  {
    const RunningProgram program = startWith(automation::PadsProgram::Layout, "small.pcb");
    program.builtin().callLog().failCall(QStringLiteral("Component.Glued"), 1004, 1);
    EXPECT_FALSE(program.document()->boardParts().has_value());
  }
  {
    const RunningProgram program = startWith(automation::PadsProgram::Layout, "small.pcb");
    const auto document = program.document();
    program.builtin().end();
    EXPECT_FALSE(document->boardParts().has_value());
  }
  {
    const RunningProgram program = startWith(automation::PadsProgram::Logic, "small.sch");
    EXPECT_FALSE(program.document()->boardParts().has_value());
  }
}

}  // namespace
}  // namespace partwright::builtin::pads
