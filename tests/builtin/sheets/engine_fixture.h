#pragma once

#include "automation/automation_error.h"
#include "automation/spreadsheet/spreadsheet.h"
#include "builtin/sheets/objects/sheets_application.h"

#include <gtest/gtest.h>

namespace partwright::builtin::sheets {

// A running engine with one new workbook; `ws` is its active first sheet.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    app = SheetsApplication::create(nullptr, nullptr);
    app->workbooks()->add();
    ws = app->activeSheet();
  }

  void put(const QString& address, const Value& value) { ws->range(address)->setValue(value); }
  Value at(const QString& address) { return ws->range(address)->value(); }

  // The automation error number a call throws, or 0.
  template <typename Fn>
  static int errorOf(Fn&& fn) {
    try {
      fn();
    } catch (const automation::AutomationError& error) {
      return error.number();
    }
    return 0;
  }

  std::shared_ptr<SheetsApplication> app;
  std::shared_ptr<automation::sheets::Worksheet> ws;
};

}  // namespace partwright::builtin::sheets
