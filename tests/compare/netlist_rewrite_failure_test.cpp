/*
 * Makes the write of a netlist fail by capping the size of files the process may write, then
 * checks the file and the last dialog. Each case copies the example netlist, opens a workbook and
 * a board, and runs one of two rewriting commands while the cap is in force. Both must leave the
 * bytes alone and name the file in the message.
 */
#include "../common/map_settings.h"
#include "automation/pads/application.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "command/command_context.h"
#include "compare/modify_command.h"
#include "compare/protel_netlist_tools.h"
#include "handover/tool_state.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <csignal>
#include <functional>

namespace partwright::compare {
namespace {

// A file that cannot be opened gives an empty array, which then differs from the saved bytes of
// the netlist.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files may grow no further than LIMIT bytes while it lives, so that any write of a netlist fails
// (root ignores a read-only folder; the size limit holds for every user).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process when a write passes the limit; ignored, the write fails
    // with an error that the command can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit reduced = saved_;
    // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary process
    // may raise its soft limit again only up to the hard one.
    reduced.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &reduced);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  // A copy would restore the saved limit when it is destroyed, possibly while the first object is
  // still meant to hold it.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

// A rewrite that cannot be written leaves the netlist byte-identical and says so, instead of the
// end message.
TEST(NetlistRewriteFailureTest, FailedWriteLeavesTheNetlistAndSaysSo) {
  struct Case {
    const char* name;
    QString source;
    std::function<void(command::CommandContext&, handover::ToolState&)> run;
    // The number of Yes answers the command needs before its closing message; the Ok for that
    // message is queued separately.
    int answersBefore;
  };
  const std::vector<Case> cases = {
      {"Modify from Compare", QStringLiteral("Protel99se"), modifyCommand, 0},
      {"board values into the netlist", QStringLiteral("Layout"),
       [](command::CommandContext& ctx, handover::ToolState& tool) {
         protelNetlistTool(ctx, tool, QStringLiteral("Pads Protel"));
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    const QString netlist = folder.filePath(QStringLiteral("board.net"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(PARTWRIGHT_SOURCE_DIR "/examples/compare.net"), netlist));
    QFile::setPermissions(netlist, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray original = contents(netlist);

    ui::ScriptedPrompts prompts;
    prompts.queueFile(netlist, netlist);
    for (int i = 0; i < c.answersBefore; ++i) prompts.queueAnswer(ui::Answer::Yes);
    prompts.queueAnswer(ui::Answer::Ok);
    MapSettings settings;
    handover::ToolState tool;
    tool.source = c.source;
    builtin::BuiltinDesktop desktop(builtin::builtinFactories(prompts));
    const auto sheets = desktop.createSpreadsheet(QStringLiteral("Excel.Application"));
    builtin::openBuiltinWorkbook(*sheets,
                                 QStringLiteral(PARTWRIGHT_FIXTURES "/compare/compare_sheet.xlsx"));
    const auto layout = desktop.createPads(QStringLiteral("PowerPCB.Application"));
    layout->openDocument(QStringLiteral(PARTWRIGHT_SOURCE_DIR "/examples/compare.pcb"));
    command::CommandContext ctx{desktop, prompts, settings};
    {
      // The limit starts after the netlist has been copied, since that copy is itself larger than
      // 16 bytes, and ends with this block, before the checks run and report.
      const FileSizeLimit limit(16);
      c.run(ctx, tool);
    }
    EXPECT_EQ(contents(netlist), original);
    // The last dialog has to be the failure text, so a success message shown after it would be
    // caught as well.
    const auto& shown = prompts.dialogs().back();
    EXPECT_TRUE(shown.text.contains(netlist)) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(QStringLiteral("文件未修改"))) << shown.text.toStdString();
  }
}

}  // namespace
}  // namespace partwright::compare
