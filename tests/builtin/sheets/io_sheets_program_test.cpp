/*
 * Drives the spreadsheet program through its automation interfaces, with scripted prompts standing
 * in for dialogs, and judges the outcome by the JSON that dumpWorkbooks returns. Each test starts
 * its own program, so no workbook carries over from one to the next. The failure tests take a dump
 * before the refused call and expect an equal one after it, along with an AutomationError numbered
 * 1004 that names the file.
 */
#include "automation/automation_error.h"
#include "automation/spreadsheet/spreadsheet.h"
#include "builtin/sheets/objects/sheets_application.h"
#include "builtin/sheets/sheets_program.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace partwright::builtin::sheets {
namespace {

using automation::AutomationError;

// Malformed text parses to a null document and so gives an empty object: a typo in an expected
// literal shows up as a mismatch against {}. Key order does not matter in the comparison, array
// order does.
QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }

// The report title as the commands format it, through the automation interfaces only.
void fillReport(automation::sheets::Application& app) {
  // The new workbook becomes the active one, which is what makes activeSheet() below its first
  // sheet.
  app.workbooks()->add();
  auto sheet = app.activeSheet();
  sheet->setName(QStringLiteral("BOM Report"));
  auto title = sheet->range(QStringLiteral("A1"));
  title->setNumberFormat(QStringLiteral("@"));
  title->setValue(Value("No"));
  title->font()->setBold(true);
  title->font()->setSize(15);
  // Red sits in the low byte: 0x90A0FF splits into blue 90, green A0 and red FF, and the dump
  // writes red first.
  title->interior()->setColor(0x90A0FF);  // FFA090
  sheet->range(QStringLiteral("A1:G1"))->merge();
  sheet->range(QStringLiteral("A2"))->setValue(Value("0805"));  // typed entry: becomes 805
  // The filter reaches past the filled cells; the dump is still expected to list A1 and A2 only.
  sheet->range(QStringLiteral("A1:M4"))->autoFilter();
  // Setting the width on one cell sets it for the whole column, so the dump reports it under "G".
  sheet->range(QStringLiteral("G1"))->setColumnWidth(30);
}

TEST(IoSheetsProgram, StartsHiddenWithNoWorkbook) {
  ui::ScriptedPrompts prompts;
  const auto app = startSheetsProgram(prompts);
  EXPECT_FALSE(app->visible());
  EXPECT_EQ(app->workbooks()->count(), 0);
  EXPECT_EQ(app->activeWorkbook(), nullptr);
  EXPECT_EQ(dumpWorkbooks(*app), QJsonArray());
}

TEST(IoSheetsProgram, SaveAsAndOpenGiveTheSameDump) {
  QTemporaryDir dir;
  ui::ScriptedPrompts prompts;
  const auto app = startSheetsProgram(prompts);
  fillReport(*app);
  const QString path = dir.filePath(QStringLiteral("report.xlsx"));
  app->activeWorkbook()->saveAs(path);
  // Closing with false drops the workbook without a question, and no answer is queued here. With
  // it gone, the dump below can only come from the file.
  app->activeWorkbook()->close(false);
  ASSERT_EQ(app->workbooks()->count(), 0);

  openWorkbookFile(*app, path);
  const QJsonArray dump = dumpWorkbooks(*app);
  ASSERT_EQ(dump.size(), 1);
  const QJsonObject book = dump[0].toObject();
  EXPECT_EQ(book[QStringLiteral("name")], QStringLiteral("report.xlsx"));
  EXPECT_EQ(book[QStringLiteral("active")], true);
  EXPECT_EQ(book[QStringLiteral("activeSheet")], QStringLiteral("BOM Report"));
  const QJsonArray sheets = book[QStringLiteral("sheets")].toArray();
  ASSERT_EQ(sheets.size(), 3);
  // Whole objects are compared, so an extra field fails the test as surely as a missing one. A2
  // carries no "format", since its number format stays the default.
  EXPECT_EQ(sheets[0].toObject(), json(R"({
    "name": "BOM Report",
    "cells": {
      "A1": {"value": "No", "type": "text", "format": "@", "bold": true, "fontSize": 15,
             "fill": "FFA090"},
      "A2": {"value": 805, "type": "number"}
    },
    "merges": ["A1:G1"], "autoFilter": "A1:M4", "columnWidths": {"G": 30}})"));
  // An untouched sheet still lists its empty cells, merges and columnWidths, but leaves out
  // autoFilter.
  EXPECT_EQ(sheets[1].toObject(),
            json(R"({"name": "Sheet2", "cells": {}, "merges": [], "columnWidths": {}})"));
}

TEST(IoSheetsProgram, AnUnreadableFileChangesNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("broken.xlsx"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The bytes open with the signature of a zip entry, but no archive follows, so a look at the
  // first four bytes alone would not reject the file.
  file.write("PK\x03\x04 this is no package");
  file.close();
  ui::ScriptedPrompts prompts;
  const auto app = startSheetsProgram(prompts);
  fillReport(*app);
  const QJsonArray before = dumpWorkbooks(*app);
  try {
    openWorkbookFile(*app, path);
    // FAIL() returns from the test rather than throwing, so the handler below sees only what
    // openWorkbookFile throws.
    FAIL() << "the broken file was opened";
  } catch (const AutomationError& error) {
    EXPECT_EQ(error.number(), 1004);
    EXPECT_TRUE(error.description().contains(QStringLiteral("broken.xlsx")));
  }
  EXPECT_EQ(dumpWorkbooks(*app), before);
  // The failure reaches the caller as an exception alone; no dialog is shown on the way.
  EXPECT_TRUE(prompts.dialogs().empty());
}

// A designator list of a very large BOM can outgrow what one .xlsx cell holds: the save is
// refused before any file is made, and the workbook stays open as it was.
TEST(IoSheetsProgram, ATextTooLongForACellRefusesTheSaveNamingSheetAndCell) {
  QTemporaryDir dir;
  ui::ScriptedPrompts prompts;
  const auto app = startSheetsProgram(prompts);
  fillReport(*app);
  // E3 holds exactly the 32767 characters a cell may have and E4 one more. The message must name
  // E4, which shows that the limit itself is still accepted.
  app->activeSheet()->range(QStringLiteral("E3"))->setValue(Value(QString(32767, u'R')));
  app->activeSheet()->range(QStringLiteral("E4"))->setValue(Value(QString(32768, u'R')));
  const QJsonArray before = dumpWorkbooks(*app);
  const QString path = dir.filePath(QStringLiteral("report.xlsx"));
  try {
    app->activeWorkbook()->saveAs(path);
    FAIL() << "the overlong text was saved";
  } catch (const AutomationError& error) {
    EXPECT_EQ(error.number(), 1004);
    EXPECT_TRUE(error.description().contains(QStringLiteral("report.xlsx")));
    EXPECT_TRUE(error.description().contains(QStringLiteral("E4")));
    EXPECT_TRUE(error.description().contains(QStringLiteral("\"BOM Report\"")));
    EXPECT_TRUE(error.description().contains(QStringLiteral("32767")));
  }
  // Hidden entries count too, so a leftover temporary file would fail this.
  EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  ASSERT_EQ(app->workbooks()->count(), 1);
  EXPECT_FALSE(app->activeWorkbook()->saved());
  EXPECT_EQ(dumpWorkbooks(*app), before);
}

TEST(IoSheetsProgram, DumpListsOnlyFieldsThatAreNotDefault) {
  ui::ScriptedPrompts prompts;
  const auto app = startSheetsProgram(prompts);
  app->workbooks()->add();
  // The second workbook takes over as the active one, hence false for dump[0] and true for
  // dump[1].
  app->workbooks()->add();
  auto sheet = app->activeSheet();
  sheet->range(QStringLiteral("B2"))->setValue(Value(true));
  // A cell with a format but no value is listed with neither "value" nor "type".
  sheet->range(QStringLiteral("C3"))->font()->setColor(0x0000FF);  // formatted, empty
  sheet->range(QStringLiteral("D4"))->setValue(Value(1.5));
  // The format changes only the display: the dump keeps the number 1.5, not the text 1.50.
  sheet->range(QStringLiteral("D4"))->setNumberFormat(QStringLiteral("0.00"));
  const QJsonArray dump = dumpWorkbooks(*app);
  ASSERT_EQ(dump.size(), 2);
  EXPECT_EQ(dump[0].toObject()[QStringLiteral("active")], false);
  const QJsonObject book = dump[1].toObject();
  EXPECT_EQ(book[QStringLiteral("active")], true);
  EXPECT_EQ(
      book[QStringLiteral("sheets")].toArray()[0].toObject()[QStringLiteral("cells")].toObject(),
      json(R"({"B2": {"value": true, "type": "bool"}, "C3": {"fontColor": "FF0000"},
                     "D4": {"value": 1.5, "type": "number", "format": "0.00"}})"));
}

}  // namespace
}  // namespace partwright::builtin::sheets
