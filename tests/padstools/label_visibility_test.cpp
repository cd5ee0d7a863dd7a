/*
 * Runs the label and gate commands against the built-in PADS programs and reads the outcome back
 * from the document and the recorded dialogs. A test starts a program, sets up the selection where
 * it matters, queues the user's answers, and only then calls the command, which takes those
 * answers as it asks. The last entry in the dialog list is the closing message with its count or
 * result.
 */
#include "padstools/label_visibility_commands.h"

#include "../common/map_settings.h"
#include "automation/pads/pads.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/pads/pads_application.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

namespace partwright::padstools {
namespace {

namespace ap = automation::pads;

class LabelCommands : public ::testing::Test {
 protected:
  // The programs are built with prompts_, so prompts_ has to stay declared above desktop_: members
  // are constructed in declaration order.
  LabelCommands() : desktop_(builtin::builtinFactories(prompts_)) {}

  std::shared_ptr<ap::Document> startLayout() {
    app_ = desktop_.createPads(QStringLiteral("PowerPCB.Application"));
    app_->openDocument(QStringLiteral(PARTWRIGHT_FIXTURES "/padstools/align.pcb"));
    return app_->activeDocument();
  }
  std::vector<int> displays(ap::Document& doc, const QString& part) {
    std::vector<int> result;
    for (const auto& label : doc.components()->item(part)->labels()->items()) {
      result.push_back(label->display());
    }
    return result;
  }
  command::CommandContext ctx() { return {desktop_, prompts_, settings_}; }

  ui::ScriptedPrompts prompts_;
  MapSettings settings_;
  builtin::BuiltinDesktop desktop_;
  std::shared_ptr<ap::Application> app_;
};

TEST_F(LabelCommands, HideTakesOnlyTheFirstLabelOfThatExactNameOnEveryPart) {
  const auto doc = startLayout();
  // Yes chooses the label name and Ok closes the final message; the queue must match the order of
  // the dialogs.
  prompts_.queueAnswer(ui::Answer::Yes);
  prompts_.queueAnswer(ui::Answer::Ok);
  auto c = ctx();
  setPartLabelDisplay(c, 0);
  // R1 has three labels and only the second goes to 0; a later one of the same name would keep its
  // 1.
  EXPECT_EQ(displays(*doc, QStringLiteral("R1")), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(displays(*doc, QStringLiteral("U3")), (std::vector<int>{1, 0}));  // "ref.des." kept
  EXPECT_EQ(displays(*doc, QStringLiteral("C9")), (std::vector<int>{0}));     // not selected too
  EXPECT_EQ(doc->getObjects(ap::ObjectType::Component, std::nullopt, true)->count(), 0);
  EXPECT_EQ(prompts_.dialogs().back().text, QStringLiteral("      okay"));
}

TEST_F(LabelCommands, AlignWithNoLabelOfTheNameCountsZeroAndLeavesNothingSelected) {
  const auto doc = startLayout();
  // Clears the selection, so the part picked next is the only one the command sees.
  doc->selectObjects(std::nullopt, std::nullopt, false);
  doc->components()->item(QStringLiteral("R3"))->setSelected(true);
  prompts_.queueAnswer(ui::Answer::No);  // "Value": R3 has none
  prompts_.queueAnswer(ui::Answer::Ok);
  auto c = ctx();
  alignPartLabels(c);
  EXPECT_EQ(prompts_.dialogs().back().text, QStringLiteral("PCB调整了0个元件 Value 的位置!!!"));
  EXPECT_EQ(doc->getObjects(ap::ObjectType::Component, std::nullopt, true)->count(), 0);
  EXPECT_EQ(doc->unit(), 4);
}

TEST_F(LabelCommands, AlignWithOnlyPartsWithoutLabelsChangesNoPart) {
  const auto doc = startLayout();
  doc->selectObjects(std::nullopt, std::nullopt, false);
  doc->components()->item(QStringLiteral("TP1"))->setSelected(true);
  prompts_.queueAnswer(ui::Answer::Yes);
  prompts_.queueAnswer(ui::Answer::Ok);
  auto c = ctx();
  alignPartLabels(c);
  EXPECT_EQ(prompts_.dialogs().back().text, QStringLiteral("  No Parts Changed ."));
}

TEST_F(LabelCommands, NothingSelectedSaysSoBeforeTheUnitIsTouched) {
  const auto doc = startLayout();
  doc->selectObjects(std::nullopt, std::nullopt, false);
  prompts_.queueAnswer(ui::Answer::Ok);
  auto c = ctx();
  alignPartLabels(c);
  // One dialog means the label name was never asked for; ASSERT stops here, since the lines below
  // index the list.
  ASSERT_EQ(prompts_.dialogs().size(), 1u);
  EXPECT_EQ(prompts_.dialogs()[0].text, QStringLiteral("没有选择元件"));
  EXPECT_EQ(prompts_.dialogs()[0].title, QStringLiteral("PartwrightTool"));
  EXPECT_EQ(doc->unit(), 4);
}

// U1 has two gates and writing U1-B fails, yet the message says 2: the count is of gates visited,
// not of gates changed.
TEST_F(LabelCommands, GatesWhoseItemsCannotBeWrittenAreCountedAllTheSame) {
  auto logic = desktop_.createPads(QStringLiteral("PowerLogic.Application"));
  logic->openDocument(QStringLiteral(PARTWRIGHT_SOURCE_DIR "/examples/demo.sch"));
  logic->activeDocument()->components()->item(QStringLiteral("U1"))->setSelected(true);
  dynamic_cast<builtin::pads::PadsApplication&>(*logic).callLog().failCallOn(
      QStringLiteral("Gate.Visibility"), QStringLiteral("U1-B"), 1004);
  prompts_.queueAnswer(ui::Answer::Ok);
  auto c = ctx();
  // The items are indexed from 0, so the ones at places 2 and 7 come back as visibility(2) and
  // visibility(7) on the first gate.
  writeGateLabels(c, GateLabelItems{0, 0, 1, 0, 0, 0, 0, 1});
  EXPECT_EQ(prompts_.dialogs().back().text, QStringLiteral("修改了2个Gate-Lable"));
  const auto gates = logic->activeDocument()->getObjects(ap::ObjectType::Gate, std::nullopt, true);
  const auto first = std::dynamic_pointer_cast<ap::Gate>(gates->item(1));
  EXPECT_EQ(first->visibility(2), 1);
  EXPECT_EQ(first->visibility(7), 1);
  EXPECT_EQ(first->visibility(3), 0);
}

}  // namespace
}  // namespace partwright::padstools
