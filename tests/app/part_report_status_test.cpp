#include "app/program.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "ui/scripted_prompts.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace partwright::app {
namespace {

// The program's status text stands in the main window's title while the part report runs: the
// text viewer, started near the end of the run, sees it there; afterwards the title is plain.
TEST(PartReportStatus, TitleShowsTheStatusWhileTheReportRuns) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  qputenv("PARTWRIGHT_SETTINGS", dir.filePath("Partwright.txt").toUtf8());
  qputenv("PARTWRIGHT_HOME", dir.path().toUtf8());
  ui::ScriptedPrompts prompts;
  prompts.queueAnswer(ui::Answer::Yes);
  prompts.queueAnswer(ui::Answer::No);

  std::unique_ptr<Program> program;
  QString titleWhileShown;
  builtin::BuiltinDesktop::Factories factories = builtin::builtinFactories(prompts);
  factories.textViewer = [&](const QString&) { titleWhileShown = program->tool().windowTitle(); };
  builtin::BuiltinDesktop desktop(std::move(factories));
  const auto layout = builtin::startBuiltinPads(automation::PadsProgram::Layout);
  builtin::openBuiltinDesign(*layout, QStringLiteral(PARTWRIGHT_FIXTURES "/partreport/board.pcb"));
  desktop.setRunningPads(automation::PadsProgram::Layout, layout);

  program = std::make_unique<Program>(desktop, prompts);
  program->start();
  Tool& tool = program->tool();
  const int index = tool.Combo1->findText(QStringLiteral("Part SMT"));
  tool.Combo1->setCurrentIndex(index);
  emit tool.Combo1->activated(index);
  tool.Command5->click();

  EXPECT_EQ(titleWhileShown, QStringLiteral("Partwright - Generating report..."));
  EXPECT_EQ(tool.windowTitle(), QStringLiteral("Partwright"));
  EXPECT_EQ(desktop.viewerFiles().size(), 1);
  program.reset();
  qunsetenv("PARTWRIGHT_SETTINGS");
  qunsetenv("PARTWRIGHT_HOME");
}

}  // namespace
}  // namespace partwright::app
