#pragma once

#include "../common/running_spreadsheet_test.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "builtin/builtin_desktop.h"
#include "builtin/sheets/sheets_program.h"
#include "command/command_context.h"
#include "common/number_to_text.h"
#include "common/settings.h"
#include "handover/tool_state.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace partwright::convert::testing {

namespace sheets = automation::sheets;

// The built-in spreadsheet running with a workbook in front whose sheet 2 holds a raw part list,
// as a reader hands it to the conversion.
class ConversionTest : public RunningSpreadsheetTest {
 protected:
  ConversionTest() {
    tool_.source = QStringLiteral("Protel99se");
    tool_.spreadsheetApp = app_;
  }

  // Writes the netlist variant: "No.", "Comment", "Footprint", "Qty", "Designator", the number
  // and quantity as numbers, everything in text format. Each part is {value, footprint,
  // designator}.
  void writeNetlistList(const std::vector<std::vector<Value>>& parts) {
    ValueTable table(static_cast<int>(parts.size()) + 1, 5);
    const char* header[] = {"No.", "Comment", "Footprint", "Qty", "Designator"};
    for (int c = 0; c < 5; ++c) table.at(1, c + 1) = Value(header[c]);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const int r = static_cast<int>(i) + 2;
      table.at(r, 1) = Value(r - 1);
      table.at(r, 2) = parts[i][0];
      table.at(r, 3) = parts[i][1];
      table.at(r, 4) = Value(1);
      table.at(r, 5) = parts[i][2];
    }
    writeList(table, 6);
  }

  // Any variant: TABLE from A1 of sheet 2, text format over its first TEXTCOLUMNS columns.
  void writeList(const ValueTable& table, int textColumns) {
    app_->workbooks()->add();
    list_ = app_->sheets()->item(2);
    list_->range(QStringLiteral("A1"))
        ->resize(table.rows(), textColumns)
        ->setNumberFormatLocal(QStringLiteral("@"));
    list_->range(QStringLiteral("A1"))->resize(table.rows(), table.columns())->setValue(table);
    tool_.partCount = table.rows() - 1;
    tool_.lastRow = table.rows();
  }

  std::shared_ptr<sheets::Worksheet> sheet(int index) {
    return app_->activeWorkbook()->sheets()->item(index);
  }

  // The values of a sheet's block from A1, as rows of cells.
  static ValueTable block(sheets::Worksheet& sheet, int rows, int columns) {
    return sheet.range(QStringLiteral("A1"))->resize(rows, columns)->valueTable();
  }

  // Rows of readable cells ('text, numbers as written, empty as nothing) for clear failures.
  static std::vector<std::string> describe(const ValueTable& table) {
    std::vector<std::string> rows;
    for (int r = 1; r <= table.rows(); ++r) {
      std::string row;
      for (int c = 1; c <= table.columns(); ++c) {
        const Value& v = table.at(r, c);
        if (c > 1) row += " | ";
        if (v.isText()) row += "'" + v.text().toStdString();
        if (v.isNumber()) row += numberToText(v.number()).toStdString();
        if (v.isBool()) row += v.boolean() ? "TRUE" : "FALSE";
      }
      rows.push_back(row);
    }
    return rows;
  }

  static ValueTable tableOf(const std::vector<std::vector<Value>>& rows) {
    ValueTable table(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t c = 0; c < rows[r].size(); ++c) {
        table.at(static_cast<int>(r) + 1, static_cast<int>(c) + 1) = rows[r][c];
      }
    }
    return table;
  }

  handover::ToolState tool_;
  std::shared_ptr<sheets::Worksheet> list_;
};

}  // namespace partwright::convert::testing
