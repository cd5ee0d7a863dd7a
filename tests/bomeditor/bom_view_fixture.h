#pragma once

#include "../common/map_settings.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "bomeditor/bom_view.h"
#include "bomeditor/report_list_view.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "common/cell_text.h"
#include "ui/command_runner.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace partwright::bomeditor {

// The window over the built-in programs and scripted dialogs.
class BomViewFixture : public ::testing::Test {
 protected:
  BomViewFixture()
      : desktop_(builtin::builtinFactories(prompts_)),
        runner_(prompts_, [this] { ended_ = true; }),
        view_(runner_, command::CommandContext{desktop_, prompts_, settings_},
              {.showTool = [this] { ++toolShown_; }, .ending = [] { return false; }}) {
    view_.showWindow();
  }

  std::shared_ptr<automation::sheets::Application> sheets() {
    if (!desktop_.runningSpreadsheet())
      desktop_.createSpreadsheet(QStringLiteral("Excel.Application"));
    return desktop_.runningSpreadsheet();
  }

  // A new workbook whose first sheet holds ROWS from A1 (texts; "" leaves a cell empty).
  std::shared_ptr<automation::sheets::Worksheet> workbookWith(
      const std::vector<QStringList>& rows) {
    auto book = sheets()->workbooks()->add();
    auto sheet = book->sheets()->item(1);
    fill(*sheet, rows, 1);
    return sheet;
  }

  static void fill(automation::sheets::Worksheet& sheet, const std::vector<QStringList>& rows,
                   int firstRow) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (int c = 0; c < rows[r].size(); ++c) {
        if (!rows[r][c].isEmpty()) {
          sheet.cells(firstRow + static_cast<int>(r), c + 1)->setValue(Value(rows[r][c]));
        }
      }
    }
  }

  // The cells of SHEET from A1 over COLUMNS columns down to the last filled row of column A.
  static std::vector<QStringList> rowsOf(automation::sheets::Worksheet& sheet, int columns) {
    const int last = sheet.cells(1048576, 1)->end(automation::sheets::Direction::Up)->row();
    std::vector<QStringList> rows;
    for (int r = 1; r <= last; ++r) {
      QStringList row;
      for (int c = 1; c <= columns; ++c) row << cellText(sheet.cells(r, c)->value());
      rows.push_back(row);
    }
    return rows;
  }

  std::vector<QStringList> gridRows() const {
    std::vector<QStringList> rows;
    for (int i = 1; i <= view_.ListView2->count(); ++i) rows.push_back(view_.ListView2->row(i));
    return rows;
  }

  QStringList messages() const {
    QStringList texts;
    for (const ui::DialogRecord& dialog : prompts_.dialogs()) {
      if (dialog.kind == ui::DialogRecord::Kind::Message) texts << dialog.text;
    }
    return texts;
  }

  void click(QWidget* control) { QMetaObject::invokeMethod(control, "click"); }

  ui::ScriptedPrompts prompts_;
  MapSettings settings_;
  builtin::BuiltinDesktop desktop_;
  bool ended_ = false;
  int toolShown_ = 0;
  ui::CommandRunner runner_;
  BOM_View view_;
  QTemporaryDir dir_;
};

}  // namespace partwright::bomeditor
