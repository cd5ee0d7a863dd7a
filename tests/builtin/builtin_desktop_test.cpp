/*
 * Checks how the built-in desktop finds and starts programs by class name. Creating a program
 * calls the matching factory and remembers the instance; getting one returns that instance or
 * fails with error 429, without starting anything. The factories here count their calls, so the
 * tests can tell a lookup from a start.
 */
#include "builtin/builtin_desktop.h"

#include "automation/automation_error.h"

#include "../command/fake_desktop.h"

#include <gtest/gtest.h>

namespace partwright::builtin {
namespace {

using automation::AutomationError;

// The factories capture this and write to the counters above. Those are declared before desktop,
// so they are built earlier and outlive it.
struct DesktopFixture : ::testing::Test {
  int spreadsheetStarts = 0;
  std::vector<automation::PadsProgram> padsStarts;
  QStringList shown;
  BuiltinDesktop desktop{
      BuiltinDesktop::Factories{.spreadsheet =
                                    [this] {
                                      ++spreadsheetStarts;
                                      return testing::spreadsheetHandle();
                                    },
                                .pads =
                                    [this](automation::PadsProgram kind) {
                                      padsStarts.push_back(kind);
                                      return std::make_shared<testing::FakePads>();
                                    },
                                .textViewer = [this](const QString& path) { shown << path; }}};
};

// Returns 0 when the call succeeds. Other exception types are not caught and fail the test.
int errorNumber(const std::function<void()>& call) {
  try {
    call();
  } catch (const AutomationError& error) {
    return error.number();
  }
  return 0;
}

TEST_F(DesktopFixture, NothingRunsUntilStarted) {
  EXPECT_EQ(errorNumber([&] { desktop.getSpreadsheet("Excel.Application"); }), 429);
  EXPECT_EQ(errorNumber([&] { desktop.getPads("PowerLogic.Application"); }), 429);
  EXPECT_EQ(spreadsheetStarts, 0);
}

TEST_F(DesktopFixture, AStartedProgramIsFoundByEitherNameInAnyCase) {
  const auto started = desktop.createSpreadsheet("Et.Application");
  // Both class names lead to the same spreadsheet instance, and case is ignored, so the factory
  // has run just once.
  EXPECT_EQ(desktop.getSpreadsheet("excel.application"), started);
  EXPECT_EQ(desktop.getSpreadsheet("ET.APPLICATION"), started);
  EXPECT_EQ(spreadsheetStarts, 1);

  const auto layout = desktop.createPads("Powerpcb.Application");
  EXPECT_EQ(padsStarts, std::vector<automation::PadsProgram>{automation::PadsProgram::Layout});
  EXPECT_EQ(desktop.getPads("PowerPCB.Application"), layout);
  // PADS programs are kept apart by kind: a running Layout does not answer for Logic.
  EXPECT_EQ(errorNumber([&] { desktop.getPads("PowerLogic.Application"); }), 429);
}

TEST_F(DesktopFixture, UnknownClassesNeitherAttachNorStart) {
  EXPECT_EQ(errorNumber([&] { desktop.createSpreadsheet("Excel"); }), 429);
  // A valid spreadsheet class is still unknown to the PADS side, so the two sets of names do not
  // mix.
  EXPECT_EQ(errorNumber([&] { desktop.createPads("Excel.Application"); }), 429);
  EXPECT_EQ(spreadsheetStarts, 0);
  EXPECT_TRUE(padsStarts.empty());
}

TEST_F(DesktopFixture, PlacedInstancesRunAndTheViewerRecordsItsFiles) {
  auto router = std::make_shared<testing::FakePads>();
  // An instance put in place this way counts as running, although no factory made it.
  desktop.setRunningPads(automation::PadsProgram::Router, router);
  EXPECT_EQ(desktop.getPads("BlazeRouter.Application"), router);
  desktop.openTextViewer("/home/a.txt");
  desktop.openTextViewer("/home/b.rep");
  EXPECT_EQ(shown, (QStringList{"/home/a.txt", "/home/b.rep"}));
  EXPECT_EQ(desktop.viewerFiles(), shown);
}

TEST(BuiltinDesktop, AProgramWithoutAFactoryCannotStart) {
  // All factories are left empty. Starting a program then gives the usual 429 instead of an
  // empty-function exception, and opening the viewer does nothing harmful.
  BuiltinDesktop bare{BuiltinDesktop::Factories{}};
  EXPECT_EQ(errorNumber([&] { bare.createSpreadsheet("Excel.Application"); }), 429);
  EXPECT_EQ(errorNumber([&] { bare.createPads("PowerLogic.Application"); }), 429);
  EXPECT_NO_THROW(bare.openTextViewer("/x.txt"));
}

}  // namespace
}  // namespace partwright::builtin
