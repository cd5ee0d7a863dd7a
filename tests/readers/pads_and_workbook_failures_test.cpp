#include "../common/map_settings.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "builtin/pads/pads_application.h"
#include "readers/layout_reader.h"
#include "readers/logic_reader.h"
#include "readers/workbook_reader.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace partwright::readers {
namespace {

QString fixture(const char* name) {
  return QStringLiteral(PARTWRIGHT_FIXTURES "/readers/") + QLatin1String(name);
}

// The program's own folder for one test.
class ScopedHome final {
 public:
  explicit ScopedHome(const QString& path) { qputenv("PARTWRIGHT_HOME", path.toUtf8()); }
  ~ScopedHome() { qunsetenv("PARTWRIGHT_HOME"); }
  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;
};

// The built-in spreadsheet and PADS programs running; the text viewer only records.
class ReaderFailures : public ::testing::Test {
 protected:
  ReaderFailures() : desktop_(factories()), home_(folder_.path()) {
    spreadsheet_ = builtin::startBuiltinSpreadsheet(prompts_);
    desktop_.setRunningSpreadsheet(spreadsheet_);
  }

  builtin::BuiltinDesktop::Factories factories() {
    builtin::BuiltinDesktop::Factories result = builtin::builtinFactories(prompts_);
    result.textViewer = nullptr;
    return result;
  }

  builtin::pads::PadsApplication& runPads(automation::PadsProgram kind, const char* file) {
    const auto app = builtin::startBuiltinPads(kind);
    builtin::openBuiltinDesign(*app, fixture(file));
    desktop_.setRunningPads(kind, app);
    return dynamic_cast<builtin::pads::PadsApplication&>(*app);
  }

  command::CommandContext context() { return {desktop_, prompts_, settings_}; }

  // Create from PADS Layout with Yes to the three coordinate questions, OK to the note that
  // follows and no prefix digits.
  void runLayout() {
    for (int i = 0; i < 3; ++i) prompts_.queueAnswer(ui::Answer::Yes);
    prompts_.queueAnswer(ui::Answer::Ok);
    prompts_.queueInput(QString());
    command::CommandContext ctx = context();
    Layout(ctx, tool_);
  }

  QString lastMessage() const { return prompts_.dialogs().back().text; }
  int workbookCount() const { return spreadsheet_->workbooks()->count(); }

  ui::ScriptedPrompts prompts_;
  MapSettings settings_;
  handover::ToolState tool_;
  builtin::BuiltinDesktop desktop_;
  std::shared_ptr<automation::sheets::Application> spreadsheet_;
  QTemporaryDir folder_;
  ScopedHome home_;
};

TEST_F(ReaderFailures, APartThatCannotBeReadEndsTheLayoutRunWithOneMessage) {
  runPads(automation::PadsProgram::Layout, "placement.pcb")
      .callLog()
      .failCallOn(QStringLiteral("Component.Decal"), QStringLiteral("U1"), 1004);
  runLayout();

  EXPECT_TRUE(tool_.conversionSkipped());
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("读取PADS Layout的元件失败\n")))
      << lastMessage().toStdString();
  EXPECT_EQ(workbookCount(), 0);
  EXPECT_TRUE(QDir(folder_.path()).isEmpty());
  EXPECT_TRUE(desktop_.viewerFiles().isEmpty());
}

// The placement files cannot be written when the program's folder cannot be made: the raw list
// stands, but no conversion runs.
TEST_F(ReaderFailures, PlacementFilesThatCannotBeWrittenAreReported) {
  const QString blocker = folder_.filePath(QStringLiteral("file"));
  QFile(blocker).open(QIODevice::WriteOnly);
  ScopedHome home(blocker + QStringLiteral("/home"));
  runPads(automation::PadsProgram::Layout, "placement.pcb");
  runLayout();

  EXPECT_TRUE(tool_.conversionSkipped());
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("写入坐标文件失败\n")))
      << lastMessage().toStdString();
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("home")));
  EXPECT_EQ(workbookCount(), 1);
  EXPECT_EQ(tool_.lastRow, 14);
  EXPECT_TRUE(desktop_.viewerFiles().isEmpty());
}

TEST_F(ReaderFailures, APartThatCannotBeReadEndsTheLogicRunWithOneMessage) {
  runPads(automation::PadsProgram::Logic, "parts.sch")
      .callLog()
      .failCall(QStringLiteral("Component.PCBDecal"), 1004);
  prompts_.queueAnswer(ui::Answer::Ok);
  prompts_.queueInput(QString());
  command::CommandContext ctx = context();
  Logic(ctx, tool_);

  EXPECT_TRUE(tool_.conversionSkipped());
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("读取PADS Logic的元件失败\n")));
  EXPECT_EQ(workbookCount(), 0);
}

// A data sheet with its header only holds no part list: the reader gives up without a message
// and leaves the workbook as it was.
TEST_F(ReaderFailures, AWorkbookWithNothingBelowTheHeaderGivesUpQuietly) {
  const auto workbook = spreadsheet_->workbooks()->add();
  workbook->sheets()->item(1)->range(QStringLiteral("A1"))->setValue(Value("No."));
  workbook->sheets()->item(1)->range(QStringLiteral("B5"))->setValue(Value("not a part"));
  prompts_.queueAnswer(ui::Answer::Yes);
  prompts_.queueInput(QString());
  command::CommandContext ctx = context();
  Excel(ctx, tool_);

  EXPECT_TRUE(tool_.conversionSkipped());
  ASSERT_EQ(prompts_.dialogs().size(), 2u);  // the template question and the prefix digits
  EXPECT_EQ(workbook->sheets()->count(), 3);
}

}  // namespace
}  // namespace partwright::readers
