/*
 * Sends typed commands to Layout through modelessCmd and reads their effect from the design: z
 * sets which layers show, ss selects by name and s centres the view. Refused commands must give
 * error 1004 and leave layer visibility as it was loaded.
 */
#include "pads_test_support.h"

#include <gtest/gtest.h>

namespace partwright::builtin::pads {
namespace {

using namespace testing;
namespace ap = automation::pads;

// Collects the numbers in the model's own order, which the expected lists must follow.
QList<int> visibleLayers(const DesignModel& model) {
  QList<int> numbers;
  for (const auto& layer : model.layers) {
    if (layer->visible) numbers.append(layer->number);
  }
  return numbers;
}

TEST(ModelessCmd, LayerDisplayCommands) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  const auto& model = *program.builtin().design();
  program.app->modelessCmd(QStringLiteral("z 2"));
  EXPECT_EQ(visibleLayers(model), QList<int>{2});
  program.app->modelessCmd(QStringLiteral("z *"));
  // The star also shows layer 26, which is hidden when this file loads.
  EXPECT_EQ(visibleLayers(model), (QList<int>{1, 2, 26}));
  program.app->modelessCmd(QStringLiteral("z 1"));
  program.app->modelessCmd(QStringLiteral("z  *"));
  EXPECT_EQ(visibleLayers(model), (QList<int>{1, 2, 26}));
}

TEST(ModelessCmd, SelectAndCentre) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  const auto doc = program.document();
  doc->selectObjects(std::nullopt, std::nullopt, false);
  program.app->modelessCmd(QStringLiteral("ss R2"));
  EXPECT_TRUE(doc->components()->item(QStringLiteral("R2"))->selected());
  program.app->modelessCmd(QStringLiteral("ss JMP1"));
  EXPECT_TRUE(doc->jumpers()->item(QStringLiteral("JMP1"))->selected());

  const auto& view = program.builtin().design()->view;
  // The width is kept to show that centring moves the view without zooming.
  const double width = view.x2 - view.x1;
  program.app->modelessCmd(QStringLiteral("s 3010.000 505.000"));
  EXPECT_DOUBLE_EQ((view.x1 + view.x2) / 2, 3010);
  EXPECT_DOUBLE_EQ((view.y1 + view.y2) / 2, 505);
  EXPECT_DOUBLE_EQ(view.x2 - view.x1, width);
  doc->setUnit(static_cast<int>(ap::DisplayUnit::Inch));
  program.app->modelessCmd(QStringLiteral("s 1,5 2"));
  // A decimal comma reads as a point, and the view is held in mils whatever the unit: 1.5 inch *
  // 1000 = 1500.
  EXPECT_DOUBLE_EQ((view.x1 + view.x2) / 2, 1500);
}

class ModelessRefusal : public ::testing::TestWithParam<const char*> {};

TEST_P(ModelessRefusal, IsAnError) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  EXPECT_EQ(errorOf([&] { program.app->modelessCmd(QString::fromUtf8(GetParam())); }), 1004);
  // Layers 1 and 2 are the ones visible on loading, so a partly applied z command would show here.
  EXPECT_EQ(visibleLayers(*program.builtin().design()), (QList<int>{1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelessRefusal,
                         ::testing::Values("z ", "z 7", "z top", "z 1 2", "ss ", "ss R99", "s 1",
                                           "s a b", "", "q", "del R1"));

}  // namespace
}  // namespace partwright::builtin::pads
