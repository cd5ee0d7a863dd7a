/*
 * Drives a whole Create run from a netlist file to the raw part list in the built-in spreadsheet,
 * through dispatchCreateReader. The fixture queues the file and the prefix answer, sets the source
 * in the ToolState and runs the reader; tests then look at the sheet, the dialogs shown and the
 * counts in the ToolState. A true result only says that the source has a reader; whether the run
 * gave up is told by conversionSkipped. Two forwarding classes stand in for a spreadsheet that
 * refuses new workbooks.
 */
#include "../common/map_settings.h"
#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/borders.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "builtin/builtin_desktop.h"
#include "builtin/sheets/sheets_program.h"
#include "readers/create_dispatch.h"
#include "ui/program_exit.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <map>

namespace partwright::readers {
namespace {

namespace sheets = automation::sheets;

QString fixture(const char* name) {
  return QStringLiteral(PARTWRIGHT_FIXTURES "/readers/") + QLatin1String(name);
}

// The built-in spreadsheet, except that it refuses to add a workbook (as a busy spreadsheet
// program may refuse a call).
class WorkbooksRefusingAdd final : public sheets::Workbooks {
 public:
  explicit WorkbooksRefusingAdd(std::shared_ptr<sheets::Workbooks> inner)
      : inner_(std::move(inner)) {}
  int count() override { return inner_->count(); }
  std::shared_ptr<sheets::Workbook> item(int index) override { return inner_->item(index); }
  std::shared_ptr<sheets::Workbook> item(const QString& name) override {
    return inner_->item(name);
  }
  // Throws the same kind of error a refused automation call gives; its text "busy" must turn up in
  // the message shown to the user.
  std::shared_ptr<sheets::Workbook> add() override {
    throw automation::AutomationError(automation::ErrorCode::Refused, QStringLiteral("busy"));
  }
  std::shared_ptr<sheets::Workbook> open(const QString& path) override {
    return inner_->open(path);
  }
  void close() override { inner_->close(); }

 private:
  std::shared_ptr<sheets::Workbooks> inner_;
};

// Forwards to a real application except for workbooks(), which hands out the refusing wrapper. The
// reader thus meets the refusal at add() while the rest of the application still works.
class ApplicationRefusingNewWorkbooks final : public sheets::Application {
 public:
  explicit ApplicationRefusingNewWorkbooks(std::shared_ptr<sheets::Application> inner)
      : inner_(std::move(inner)) {}
  bool visible() override { return inner_->visible(); }
  void setVisible(bool visible) override { inner_->setVisible(visible); }
  bool screenUpdating() override { return inner_->screenUpdating(); }
  void setScreenUpdating(bool on) override { inner_->setScreenUpdating(on); }
  bool enableEvents() override { return inner_->enableEvents(); }
  void setEnableEvents(bool on) override { inner_->setEnableEvents(on); }
  bool displayAlerts() override { return inner_->displayAlerts(); }
  void setDisplayAlerts(bool on) override { inner_->setDisplayAlerts(on); }
  sheets::WindowState windowState() override { return inner_->windowState(); }
  void setWindowState(sheets::WindowState state) override { inner_->setWindowState(state); }
  std::shared_ptr<sheets::Workbooks> workbooks() override {
    // A new wrapper at each call is enough, because it holds no state of its own and the count and
    // items come from the inner collection.
    return std::make_shared<WorkbooksRefusingAdd>(inner_->workbooks());
  }
  // Still gives the user's open workbook after a refused add, so a reader that carried on would
  // write into it and the test would see that.
  std::shared_ptr<sheets::Workbook> activeWorkbook() override { return inner_->activeWorkbook(); }
  std::shared_ptr<sheets::Worksheet> activeSheet() override { return inner_->activeSheet(); }
  std::shared_ptr<sheets::Range> activeCell() override { return inner_->activeCell(); }
  std::shared_ptr<sheets::Sheets> sheets() override { return inner_->sheets(); }
  std::shared_ptr<sheets::Range> range(const QString& address) override {
    return inner_->range(address);
  }
  std::shared_ptr<sheets::Range> cells() override { return inner_->cells(); }
  std::shared_ptr<sheets::Range> cells(int row, int column) override {
    return inner_->cells(row, column);
  }
  std::shared_ptr<sheets::Range> rows() override { return inner_->rows(); }
  std::shared_ptr<sheets::Range> rows(int row) override { return inner_->rows(row); }
  std::shared_ptr<sheets::Range> rows(const QString& address) override {
    return inner_->rows(address);
  }
  std::shared_ptr<sheets::Range> columns() override { return inner_->columns(); }
  std::shared_ptr<sheets::Range> columns(int column) override { return inner_->columns(column); }
  std::shared_ptr<sheets::Range> columns(const QString& address) override {
    return inner_->columns(address);
  }
  std::shared_ptr<sheets::WorksheetFunction> worksheetFunction() override {
    return inner_->worksheetFunction();
  }
  std::optional<QString> getOpenFilename(const sheets::GetOpenFilenameArguments& a) override {
    return inner_->getOpenFilename(a);
  }

 private:
  std::shared_ptr<sheets::Application> inner_;
};

// A Create run against the built-in spreadsheet, with every dialog answered
// from a queue.
class NetlistReaderFrameTest : public ::testing::Test {
 protected:
  // The spreadsheet factory starts the program when the desktop asks for it, which lets tests see
  // that no workbook was made in a run that gave up early. The lambda uses the fixture's own
  // prompts, so spreadsheet and reader share one queue of answers.
  NetlistReaderFrameTest()
      : desktop_(builtin::BuiltinDesktop::Factories{
            .spreadsheet = [this] { return builtin::sheets::startSheetsProgram(prompts); },
            .pads = nullptr,
            .textViewer = nullptr}) {}

  // Runs the reader of SOURCE on FILE (a fixture name, or an absolute path),
  // answering the prefix question with ANSWER.
  bool create(const QString& source, const QString& file, std::optional<QString> answer = {}) {
    // A path starting with a slash, such as one in a temporary folder or /dev/zero, is taken as it
    // is; a bare name is looked up among the reader fixtures.
    prompts.queueFile(file, file.startsWith(u'/') ? file : fixture(qPrintable(file)));
    // Both answers are queued before the run, since the reader asks for the file and then for the
    // prefix digits without returning in between.
    prompts.queueInput(std::move(answer));
    command::CommandContext ctx{desktop_, prompts, settings};
    tool.source = source;
    return dispatchCreateReader(ctx, tool);
  }

  std::shared_ptr<sheets::Application> app() const { return desktop_.runningSpreadsheet(); }
  // Goes through the running application and its active workbook without a null check, so call it
  // only after a run that wrote a list. The raw list is on the second of the three sheets.
  std::shared_ptr<sheets::Worksheet> rawSheet() const {
    return app()->activeWorkbook()->sheets()->item(2);
  }
  Value cell(const char* address) const {
    return rawSheet()->range(QLatin1String(address))->value();
  }
  QString format(const char* address) const {
    return rawSheet()->range(QLatin1String(address))->numberFormat();
  }
  // A run that gives up may never start a spreadsheet; no application counts as no workbooks.
  int workbookCount() const { return app() ? app()->workbooks()->count() : 0; }

  ui::ScriptedPrompts prompts;
  MapSettings settings;
  handover::ToolState tool;
  // Declared after prompts because its factory refers to them: members are destroyed in reverse
  // order, so the desktop goes first.
  builtin::BuiltinDesktop desktop_;
};

// Three parts below the header fill rows 2 to 4, so row 5 and column G are the first cells that
// must stay untouched.
TEST_F(NetlistReaderFrameTest, WritesTheRawPartList) {
  ASSERT_TRUE(create(QStringLiteral("Protel99se"), QStringLiteral("three_parts.net")));

  EXPECT_TRUE(app()->visible());
  ASSERT_EQ(app()->activeWorkbook()->sheets()->count(), 3);
  const auto header = rawSheet()->range(QStringLiteral("A1:E1"));
  ValueTable expectedHeader(1, 5);
  expectedHeader.at(1, 1) = "No.";
  expectedHeader.at(1, 2) = "Comment";
  expectedHeader.at(1, 3) = "Footprint";
  expectedHeader.at(1, 4) = "Qty";
  expectedHeader.at(1, 5) = "Designator";
  EXPECT_EQ(header->valueTable(), expectedHeader);
  EXPECT_TRUE(header->font()->bold());
  EXPECT_EQ(header->font()->color(), 0);
  // The colour packs red in the low byte, then green, then blue: 255, 100, 100 gives 6579455.
  EXPECT_EQ(header->interior()->color(), 255 + 256 * 100 + 65536 * 100);
  EXPECT_EQ(rawSheet()->range(QStringLiteral("A2"))->interior()->colorIndex(),
            sheets::ColorIndexNone);

  // Number and quantity are numbers; the text format keeps 0805 and 1E3 as
  // written.
  EXPECT_EQ(cell("A2"), Value(1));
  // As a number 0805 would lose its leading zero, and 1E3 in B3 would become 1000. Comparing with
  // text values catches both.
  EXPECT_EQ(cell("B2"), Value("0805"));
  EXPECT_EQ(cell("C2"), Value("C0805"));
  EXPECT_EQ(cell("D2"), Value(1));
  EXPECT_EQ(cell("E2"), Value("C1"));
  EXPECT_EQ(cell("B3"), Value("1E3"));
  EXPECT_EQ(cell("A4"), Value(3));
  EXPECT_EQ(cell("E4"), Value("U1"));
  EXPECT_TRUE(cell("A5").isEmpty());

  EXPECT_EQ(format("A1"), QStringLiteral("@"));
  // The text format reaches one column past Designator, to F, and down to the last part row; G1
  // and A5 keep General.
  EXPECT_EQ(format("F4"), QStringLiteral("@"));
  EXPECT_EQ(format("A5"), QStringLiteral("General"));
  EXPECT_EQ(format("G1"), QStringLiteral("General"));
  EXPECT_FALSE(rawSheet()->autoFilterMode());
  EXPECT_EQ(rawSheet()->range(QStringLiteral("C3"))->borders()->weight(), sheets::border::Thin);
  // The outline: line style 9 on the outer edges, thin lines inside.
  EXPECT_EQ(rawSheet()->range(QStringLiteral("A1"))->borders()->lineStyle(), 9);
  EXPECT_EQ(rawSheet()->range(QStringLiteral("C3"))->borders()->lineStyle(),
            sheets::border::Continuous);
  // The dump shows each edge of a cell separately, which the single line style of borders()
  // cannot. Its lists count from 0, so sheet 1 here is item(2). E4 is the bottom right corner of
  // the list: bottom and right are outer edges, top is an inner one.
  const QJsonObject e4 = builtin::sheets::dumpWorkbooks(*app())[0]
                             .toObject()[u"sheets"][1][u"cells"][u"E4"][u"borders"]
                             .toObject();
  EXPECT_EQ(e4[u"bottom"][u"lineStyle"].toInt(), 9);
  EXPECT_EQ(e4[u"right"][u"lineStyle"].toInt(), 9);
  EXPECT_EQ(e4[u"top"][u"lineStyle"].toInt(), sheets::border::Continuous);
  EXPECT_EQ(rawSheet()->range(QStringLiteral("A5"))->borders()->lineStyle(),
            sheets::border::LineStyleNone);

  // The count leaves out the header and the last row includes it, so three parts give 3 and 4.
  EXPECT_EQ(tool.partCount, 3);
  EXPECT_EQ(tool.lastRow, 4);
  // The conversion reads the sheet itself: the reader keeps no copy of it.
  EXPECT_EQ(tool.partTable.rows(), 0);
  EXPECT_FALSE(tool.conversionSkipped());
}

TEST_F(NetlistReaderFrameTest, AsksForTheFileThenThePrefixDigits) {
  // An earlier count of 5 shows that the answer replaces it: "2.5" becomes the whole number 2.
  tool.prefixDigitCount = 5;
  ASSERT_TRUE(create(QStringLiteral("Altium Designer"), QStringLiteral("three_parts.net"),
                     QStringLiteral("2.5")));
  const auto& dialogs = prompts.dialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].kind, ui::DialogRecord::Kind::File);
  EXPECT_EQ(dialogs[0].title, QStringLiteral("请选择由Protel99se产生的net文件"));
  EXPECT_EQ(dialogs[0].filter, QStringLiteral("文件类型(*.net)|*.net"));
  EXPECT_EQ(dialogs[1].kind, ui::DialogRecord::Kind::Input);
  EXPECT_EQ(dialogs[1].title, QStringLiteral("Partwright"));
  EXPECT_EQ(dialogs[1].text, QStringLiteral("如果元件序号有前缀[1-9],\n将按前缀分类统计!!!\n"
                                            "默认情况下,不作前缀分类处理!!!"));
  EXPECT_TRUE(dialogs[1].defaultText.isEmpty());
  EXPECT_EQ(tool.prefixDigitCount, 2);
}

// Text that is no number neither resets the count to 0 nor stops the run; the three parts are
// still written.
TEST_F(NetlistReaderFrameTest, AWordForThePrefixDigitsKeepsTheEarlierCount) {
  tool.prefixDigitCount = 3;
  ASSERT_TRUE(create(QStringLiteral("Protel99se"), QStringLiteral("three_parts.net"),
                     QStringLiteral("abc")));
  EXPECT_EQ(tool.prefixDigitCount, 3);
  EXPECT_EQ(tool.partCount, 3);
}

TEST_F(NetlistReaderFrameTest, CancelledFileDialogGivesUp) {
  // Counts from an earlier run. A reader that gives up must leave them alone, so 7 and 8 are
  // checked again at the end.
  tool.partCount = 7;
  tool.lastRow = 8;
  prompts.queueFile(std::nullopt);
  command::CommandContext ctx{desktop_, prompts, settings};
  tool.source = QStringLiteral("Mentor.dll");
  // True although nothing was read, because the source was recognised; conversionSkipped carries
  // the outcome.
  ASSERT_TRUE(dispatchCreateReader(ctx, tool));
  EXPECT_TRUE(tool.conversionSkipped());
  EXPECT_EQ(prompts.dialogs().size(), 1u);  // no prefix question
  EXPECT_EQ(workbookCount(), 0);
  EXPECT_EQ(tool.partCount, 7);
  EXPECT_EQ(tool.lastRow, 8);
}

// No parts is a valid result, not a reason to give up: the header is written and formatted, the
// count is 0 and the last row is the header's own, 1.
TEST_F(NetlistReaderFrameTest, EmptyFileGivesTheHeaderOnly) {
  ASSERT_TRUE(create(QStringLiteral("Pads2k.dll"), QStringLiteral("empty.net")));
  EXPECT_EQ(cell("E1"), Value("Designator"));
  EXPECT_TRUE(cell("A2").isEmpty());
  EXPECT_EQ(format("F1"), QStringLiteral("@"));
  EXPECT_EQ(format("A2"), QStringLiteral("General"));
  EXPECT_EQ(rawSheet()->range(QStringLiteral("E1"))->borders()->weight(), sheets::border::Thin);
  EXPECT_EQ(tool.partCount, 0);
  EXPECT_EQ(tool.lastRow, 1);
  EXPECT_FALSE(tool.conversionSkipped());
}

// Numbers and rows follow the entries that are kept, not their place in the file: R3 comes
// straight after R1 as number 2 in row 3. The text format also ends there, so A4 stays General.
TEST_F(NetlistReaderFrameTest, AnEntryWithoutDesignatorIsLeftOutAndTheRestFollow) {
  ASSERT_TRUE(create(QStringLiteral("Protel99se"), QStringLiteral("empty_designator.net")));
  EXPECT_EQ(cell("E2"), Value("R1"));
  EXPECT_EQ(cell("A3"), Value(2));
  EXPECT_EQ(cell("E3"), Value("R3"));
  EXPECT_EQ(cell("B3"), Value("2K"));
  EXPECT_TRUE(cell("A4").isEmpty());
  EXPECT_EQ(tool.partCount, 2);
  EXPECT_EQ(tool.lastRow, 3);
  EXPECT_EQ(format("A4"), QStringLiteral("General"));
}

TEST_F(NetlistReaderFrameTest, ReadsAFileWrittenOnAChineseSystem) {
  ASSERT_TRUE(create(QStringLiteral("Protel99se"), QStringLiteral("gb18030.net")));
  EXPECT_EQ(cell("C2"), Value(QString::fromUtf8("贴片电阻")));
  EXPECT_EQ(cell("B2"), Value(QString::fromUtf8("10K 电阻")));
  EXPECT_EQ(cell("B3"), Value(QString::fromUtf8("电容")));
}

TEST_F(NetlistReaderFrameTest, AFileThatCannotBeReadIsNamedAndGivesUp) {
  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("gone.net"));
  // The Ok is for the error message. It comes as the third dialog, after the file and prefix
  // questions, so the file is first read once both are answered.
  prompts.queueAnswer(ui::Answer::Ok);
  ASSERT_TRUE(create(QStringLiteral("Pcad.dll"), missing));
  const auto& dialogs = prompts.dialogs();
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[2].kind, ui::DialogRecord::Kind::Message);
  EXPECT_TRUE(dialogs[2].text.contains(QStringLiteral("gone.net")))
      << dialogs[2].text.toStdString();
  EXPECT_TRUE(tool.conversionSkipped());
  EXPECT_EQ(workbookCount(), 0);
}

// Bounds far above any real netlist: an endless file, a runaway line and more parts than a
// sheet has rows are each refused with a message, before a workbook is made.
TEST_F(NetlistReaderFrameTest, FilesBeyondTheBoundsAreRefusedWithAMessage) {
  QTemporaryDir dir;
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this lambda
    // returns a path. The file is closed when the lambda ends, so its bytes are written before a
    // reader opens it.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return dir.filePath(name);
  };
  QByteArray parts = "*PART*\r\n";
  // One part too many: a sheet has 1048576 rows and the header takes the first, leaving 1048575
  // for parts.
  for (int i = 1; i <= 1048576; ++i) parts += "R" + QByteArray::number(i) + " 0805,1K\r\n";
  const struct {
    const char* source;
    QString path;
    QString message;
  } cases[] = {
      {"Protel99se", QStringLiteral("/dev/zero"),
       QStringLiteral("无法读取文件 /dev/zero\nthe file is larger than 256 MiB, far more than any "
                      "netlist; it is not read")},
      {"Pcad.dll", write("long.net", "{I C0603,4.7uF.PRT C2\r\n" + QByteArray(16777217, 'x')),
       QStringLiteral("无法读取文件 %1\nline 2 is longer than 16777216 characters, far more than "
                      "any netlist line; the file is not read")
           .arg(dir.filePath("long.net"))},
      {"Pads2k.dll", write("many.net", parts),
       QStringLiteral("无法读取文件 %1\n文件中有 1048576 个元件，一个工作表只能容纳 1048575 个")
           .arg(dir.filePath("many.net"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    prompts.queueAnswer(ui::Answer::Ok);
    // The dialogs of earlier cases stay in the record, so each case counts from here: file, prefix
    // and message make three more.
    const auto before = prompts.dialogs().size();
    ASSERT_TRUE(create(QString::fromUtf8(c.source), c.path));
    ASSERT_EQ(prompts.dialogs().size(), before + 3);
    EXPECT_EQ(prompts.dialogs().back().text, c.message);
    EXPECT_TRUE(tool.conversionSkipped());
    EXPECT_EQ(workbookCount(), 0);
  }
}

TEST_F(NetlistReaderFrameTest, AWorkbookThatCannotBeAddedGivesUpAndSparesTheOpenOne) {
  // The user's own workbook is active; were the raw list written "into sheet 2 of the active
  // workbook" after a failed add, it and then the conversion would overwrite the user's data.
  const auto running = builtin::sheets::startSheetsProgram(prompts);
  running->workbooks()
      ->add()
      ->sheets()
      ->item(2)
      ->range(QStringLiteral("A1"))
      ->setValue(Value("mine"));
  // Registered as already running, so the reader takes this application instead of starting one
  // from the factory. The test keeps the inner one in running to inspect it without the wrapper.
  desktop_.setRunningSpreadsheet(std::make_shared<ApplicationRefusingNewWorkbooks>(running));
  tool.partCount = 7;
  tool.lastRow = 8;
  prompts.queueAnswer(ui::Answer::Ok);
  ASSERT_TRUE(create(QStringLiteral("Protel99se"), QStringLiteral("three_parts.net")));

  EXPECT_TRUE(tool.conversionSkipped());
  // Still the single workbook made above. A1, E2 and the number format would each change if the
  // list were written there, E2 receiving the first designator.
  ASSERT_EQ(running->workbooks()->count(), 1);
  const auto mine = running->activeWorkbook()->sheets()->item(2);
  EXPECT_EQ(mine->range(QStringLiteral("A1"))->value(), Value("mine"));
  EXPECT_TRUE(mine->range(QStringLiteral("E2"))->value().isEmpty());
  EXPECT_EQ(mine->range(QStringLiteral("A1"))->numberFormat(), QStringLiteral("General"));
  // File, prefix, then the refusal: the netlist has been read by the time a workbook is asked for.
  ASSERT_EQ(prompts.dialogs().size(), 3u);
  EXPECT_EQ(prompts.dialogs()[2].kind, ui::DialogRecord::Kind::Message);
  EXPECT_TRUE(prompts.dialogs()[2].text.contains(QStringLiteral("busy")));
  EXPECT_EQ(tool.partCount, 7);
  EXPECT_EQ(tool.lastRow, 8);
}

TEST_F(NetlistReaderFrameTest, HasNoCapacityLimit) {
  // Beyond the 10001 entries and 32767 rows of a 16-bit table.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("big.asc"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Past 32767, the largest signed 16-bit number, so a row or part counter of that size would
  // overflow.
  constexpr int kParts = 33000;
  for (int i = 1; i <= kParts; ++i) {
    file.write("R" + QByteArray::number(i) + " R0603,10K\r\n");
  }
  // Writes out what is still buffered before the reader opens the same path.
  file.close();
  ASSERT_TRUE(create(QStringLiteral("Pads2k.dll"), path));
  EXPECT_EQ(tool.partCount, kParts);
  EXPECT_EQ(tool.lastRow, kParts + 1);
  // Part 33000 sits in row 33001, below the header. Checking the last row shows that the list was
  // not cut short.
  EXPECT_EQ(rawSheet()->cells(kParts + 1, 5)->value(), Value(QStringLiteral("R%1").arg(kParts)));
  EXPECT_EQ(rawSheet()->cells(kParts + 1, 1)->value(), Value(kParts));
}

TEST_F(NetlistReaderFrameTest, ABadSpreadsheetSettingEndsTheProgram) {
  // The setting is checked before the file question: the only dialog is the message, which is why
  // no file is queued and create() is not used here.
  settings.values[Setting::SpreadsheetProgram] = QStringLiteral("excel");
  prompts.queueAnswer(ui::Answer::Ok);
  command::CommandContext ctx{desktop_, prompts, settings};
  tool.source = QStringLiteral("Protel99se");
  // The program ends by an exception that passes through the dispatcher, unlike the other failures
  // here, which set conversionSkipped and return true.
  EXPECT_THROW(dispatchCreateReader(ctx, tool), ui::ProgramExit);
  ASSERT_EQ(prompts.dialogs().size(), 1u);
  EXPECT_EQ(prompts.dialogs()[0].text, QStringLiteral("请在设置中选择BOM输出软件"));
}

TEST_F(NetlistReaderFrameTest, EachSourceOpensItsOwnReader) {
  struct Route {
    const char* source;
    const char* title;  // null: no reader runs
    const char* filter;
  };
  // Altium Designer shares the Protel99se reader's dialog, so both rows expect the same title and
  // filter.
  const Route routes[] = {
      {"Protel99se", "请选择由Protel99se产生的net文件", "文件类型(*.net)|*.net"},
      {"Altium Designer", "请选择由Protel99se产生的net文件", "文件类型(*.net)|*.net"},
      {"Protel2.dll", "请选择由Orcad产生的Protel2格式net文件", "文件类型(*.net)|*.net"},
      {"Allegro.dll", "请选择由Orcad产生的Allegro格式net文件", "文件类型(*.net)|*.net"},
      {"Cadence Allegro", "请选择由Cadence Allegro产生的txt文件", "文件类型(*.txt)|*.txt"},
      {"Mentor.dll", "请选择由Orcad产生的Mentor EE格式CMP文件", "文件类型(*.CMP)|*.CMP"},
      {"Pcad.dll", "请选择由Orcad产生的PCAD格式net文件", "文件类型(*.net)|*.net"},
      {"Pads2k.dll", "请选择Orcad产生的pads格式的asc文件", "文件类型(*.asc)|*.asc"},
  };
  for (const Route& route : routes) {
    ui::ScriptedPrompts answers;
    // Cancelling at once stops the reader after its first dialog, whose title and filter show
    // which reader the source led to.
    answers.queueFile(std::nullopt);
    // A new state and new prompts for each source, so that conversionSkipped and the dialog count
    // belong to this run alone.
    handover::ToolState state;
    command::CommandContext ctx{desktop_, answers, settings};
    state.source = QString::fromUtf8(route.source);
    ASSERT_TRUE(dispatchCreateReader(ctx, state)) << route.source;
    ASSERT_EQ(answers.dialogs().size(), 1u) << route.source;
    EXPECT_EQ(answers.dialogs()[0].title, QString::fromUtf8(route.title));
    EXPECT_EQ(answers.dialogs()[0].filter, QString::fromUtf8(route.filter));
    EXPECT_TRUE(state.conversionSkipped());
  }
}

TEST_F(NetlistReaderFrameTest, SourcesWithoutAReaderRunNothing) {
  {
    // The workbook source with no spreadsheet program running gives up without a word.
    handover::ToolState state;
    command::CommandContext ctx{desktop_, prompts, settings};
    state.source = QStringLiteral("Excel");
    // Excel is a known source, so the result is true even though there is no running spreadsheet
    // to read from.
    EXPECT_TRUE(dispatchCreateReader(ctx, state));
    EXPECT_TRUE(state.conversionSkipped());
  }
  // These are not matched and return false. The last one differs from a valid source only in its
  // capital, so names are compared with case.
  for (const char* source : {"", "选择软件", "Part Layer", "Part SMT", "logic", "protel99se"}) {
    handover::ToolState state;
    command::CommandContext ctx{desktop_, prompts, settings};
    state.source = QString::fromUtf8(source);
    EXPECT_FALSE(dispatchCreateReader(ctx, state)) << source;
  }
  // The runs above share the fixture's prompts, so one check proves that none of them asked or
  // reported anything.
  EXPECT_TRUE(prompts.dialogs().empty());
  EXPECT_EQ(workbookCount(), 0);
}

}  // namespace
}  // namespace partwright::readers
