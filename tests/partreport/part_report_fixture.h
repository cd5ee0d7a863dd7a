/*
 * Gives report tests a complete desktop without outside programs: a board is written as JSON,
 * opened in the built-in Layout program and registered as the running one, and prompts are
 * answered from a queue. A test that needs a board calls startLayout, then run, and afterwards
 * reads the result through sheet, reportRows, homeFile or statuses_. The readers of the report
 * depend on a spreadsheet program with an active workbook, which exists once the run has started
 * one.
 */
#pragma once

#include "../common/map_settings.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "builtin/builtin_desktop.h"
#include "builtin/pads/pads_application.h"
#include "builtin/pads/pads_program.h"
#include "builtin/sheets/sheets_program.h"
#include "command/command_context.h"
#include "common/cell_text.h"
#include "common/scoped_fixed_clock.h"
#include "partreport/build_part_report.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <vector>

namespace partwright::partreport::testing {

namespace sheets = automation::sheets;

// One component of a test board: designator, value (none: no "Value" attribute), decal, layer
// number, SMD flag.
struct BoardPart {
  QString name;
  // An absent value and an empty text are different inputs: the empty text still writes a "Value"
  // attribute.
  std::optional<QString> value;
  QString decal;
  // Refers to the "number" of an entry in the layers given to startLayout; by default 1 is Top and
  // 2 is Bottom.
  int layer = 1;
  bool smd = true;
};

// The built-in programs with the program's own folder in a temporary directory: PADS Layout
// runs with a board made from parts, the spreadsheet program is started on demand.
class PartReportTest : public ::testing::Test {
 protected:
  // The factory captures this and touches prompts_ when a spreadsheet program is started, not
  // here. oldHome_ is read in the initialiser list, so it holds the earlier value before the body
  // overwrites the variable.
  PartReportTest()
      : desktop_(builtin::BuiltinDesktop::Factories{
            [this] { return builtin::sheets::startSheetsProgram(prompts_); }, nullptr, nullptr}),
        ctx_{desktop_, prompts_, settings_},
        oldHome_(qgetenv("PARTWRIGHT_HOME")) {
    qputenv("PARTWRIGHT_HOME", home_.path().toUtf8());
  }
  // The variable belongs to the whole process while home_ is deleted with the fixture; without
  // this step, later tests would be pointed at a folder that is gone.
  ~PartReportTest() override { qputenv("PARTWRIGHT_HOME", oldHome_); }

  // LAYERS: number, name, type.
  void startLayout(const std::vector<BoardPart>& parts, const QString& name = "board.pcb",
                   const QJsonArray& jumpers = {},
                   const QJsonArray& layers = {
                       QJsonObject{{"number", 1}, {"name", "Top"}, {"type", 1}},
                       QJsonObject{{"number", 2}, {"name", "Bottom"}, {"type", 1}}}) {
    QJsonArray components;
    for (const BoardPart& part : parts) {
      QJsonArray attributes;
      if (part.value) attributes.append(QJsonArray{"Value", *part.value});
      components.append(QJsonObject{{"name", part.name},
                                    {"decal", part.decal},
                                    {"attributes", attributes},
                                    {"layer", part.layer},
                                    {"x", 0},
                                    {"y", 0},
                                    {"smd", part.smd}});
    }
    // The layer count is taken from the array, so a test that passes its own layers cannot make
    // the two disagree. The board's name is separate from the file name below.
    const QJsonObject board{{"format", "partwright-design"},
                            {"version", 1},
                            {"kind", "board"},
                            {"name", name},
                            {"layers", layers},
                            {"electricalLayerCount", layers.size()},
                            {"components", components},
                            {"jumpers", jumpers}};
    // The path is the same on each call, so a second startLayout in one test replaces the earlier
    // board file.
    const QString path = QDir(boardDir_.path()).filePath(QStringLiteral("board.json"));
    QFile file(path);
    // A failed ASSERT leaves startLayout but not the calling test, and layout_ then keeps its
    // former value.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(board).toJson());
    // Closing flushes the JSON to disk; openDesignFile reads the same path right after.
    file.close();
    layout_ = builtin::pads::startPadsProgram(automation::PadsProgram::Layout);
    builtin::pads::openDesignFile(*layout_, path);
    desktop_.setRunningPads(automation::PadsProgram::Layout, layout_);
  }

  // Runs the report with the two answers queued (and any further ones).
  void run(const GroupingMode& mode, std::initializer_list<ui::Answer> answers) {
    // The answers must be queued before the report starts, since it runs to its end within the
    // next call.
    for (ui::Answer answer : answers) prompts_.queueAnswer(answer);
    BuildPartReport(ctx_, mode, [this](const QString& text) { statuses_.push_back(text); });
  }

  // The index counts from 1, and 1 is the report sheet. No pointer on the way is checked, so a
  // spreadsheet must be running.
  std::shared_ptr<sheets::Worksheet> sheet(int index) {
    return desktop_.runningSpreadsheet()->activeWorkbook()->sheets()->item(index);
  }

  // Rows of the report sheet from row 1 to LAST, columns A to G, each cell as text, joined by
  // "|" (std::string, so that a failure prints them readably).
  std::vector<std::string> reportRows(int last) {
    std::vector<std::string> rows;
    // One block of LAST rows by 7 columns is fetched at once; its table is indexed from 1, like
    // the cells.
    const auto values = sheet(1)->range(QStringLiteral("A1"))->resize(last, 7)->valueTable();
    for (int r = 1; r <= last; ++r) {
      QStringList cells;
      for (int c = 1; c <= 7; ++c) cells << cellText(values.at(r, c));
      rows.push_back(cells.join(u'|').toStdString());
    }
    return rows;
  }

  QString homeFile(const QString& name) const { return QDir(home_.path()).filePath(name); }

  QByteArray homeFileBytes(const QString& name) const {
    QFile file(homeFile(name));
    // A file that cannot be opened gives the same empty bytes as an empty one, so a test of
    // absence has to check homeFile itself.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  builtin::pads::PadsApplication& layoutProgram() {
    // Needs a successful startLayout first, as layout_ is null until then. The reference cast
    // throws if the program is of another type.
    return dynamic_cast<builtin::pads::PadsApplication&>(*layout_);
  }

  // Members are built in this order and destroyed in reverse, so the fixed clock, the folders and
  // prompts_ exist before desktop_ and outlive it.
  ScopedFixedClock clock_{QDateTime(QDate(2026, 3, 1), QTime(9, 30, 0))};
  QTemporaryDir home_;
  QTemporaryDir boardDir_;
  ui::ScriptedPrompts prompts_;
  MapSettings settings_;
  builtin::BuiltinDesktop desktop_;
  command::CommandContext ctx_;
  std::shared_ptr<automation::pads::Application> layout_;
  std::vector<QString> statuses_;
  QByteArray oldHome_;
};

}  // namespace partwright::partreport::testing
