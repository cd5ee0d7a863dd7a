/*
 * Opens the demo schematic in Logic and the demo board in Layout, both running at once, and
 * compares their parts by count and by name.
 */
#include "pads_test_support.h"

#include <gtest/gtest.h>
#include <QSet>

namespace partwright::builtin::pads {
namespace {

using namespace testing;
namespace ap = automation::pads;

// Builds a path into the source tree's examples folder, not the test fixtures.
QString example(const char* name) {
  return QStringLiteral(PARTWRIGHT_SOURCE_DIR "/examples/") + QString::fromLatin1(name);
}

// The examples of the README's first steps: a schematic and its board with the same parts.
TEST(Examples, SchematicAndBoardMatch) {
  auto logic = startPadsProgram(automation::PadsProgram::Logic);
  openDesignFile(*logic, example("demo.sch"));
  auto layout = startPadsProgram(automation::PadsProgram::Layout);
  openDesignFile(*layout, example("demo.pcb"));
  const auto sch = logic->activeDocument();
  const auto pcb = layout->activeDocument();

  ASSERT_GE(sch->components()->count(), 24);
  EXPECT_EQ(sch->components()->count(), pcb->components()->count());
  EXPECT_EQ(sch->sheets()->count(), 2);
  EXPECT_GE(pcb->jumpers()->count(), 1);

  QSet<int> layers;
  QSet<QString> prefixes;
  // With the counts equal and names unique within a design, finding each board part in the
  // schematic proves that both hold the same set.
  for (const auto& part : pcb->components()->items()) {
    layers.insert(part->layer());
    prefixes.insert(part->name().left(1));
    EXPECT_NE(sch->components()->item(part->name()), nullptr) << part->name().toStdString();
  }
  EXPECT_EQ(layers, (QSet<int>{1, 2}));
  EXPECT_GE(prefixes.size(), 6);
}

}  // namespace
}  // namespace partwright::builtin::pads
