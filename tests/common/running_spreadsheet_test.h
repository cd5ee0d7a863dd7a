#pragma once

#include "automation/spreadsheet/application.h"
#include "builtin/builtin_desktop.h"
#include "builtin/sheets/sheets_program.h"
#include "command/command_context.h"
#include "map_settings.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <memory>

namespace partwright {

// The built-in spreadsheet running, as the registry finds an already started program, with a
// command context over it. A spreadsheet the command starts afresh is another instance.
class RunningSpreadsheetTest : public ::testing::Test {
 protected:
  RunningSpreadsheetTest()
      : desktop_(builtin::BuiltinDesktop::Factories{
            [this] { return builtin::sheets::startSheetsProgram(prompts_); }, nullptr, nullptr}),
        app_(builtin::sheets::startSheetsProgram(prompts_)),
        ctx_{desktop_, prompts_, settings_} {
    desktop_.setRunningSpreadsheet(app_);
  }

  ui::ScriptedPrompts prompts_;
  MapSettings settings_;
  builtin::BuiltinDesktop desktop_;
  std::shared_ptr<automation::sheets::Application> app_;
  command::CommandContext ctx_;
};

}  // namespace partwright
