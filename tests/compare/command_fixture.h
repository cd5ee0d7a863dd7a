/*
 * Gives command tests a desktop of built-in programs, scripted dialog answers, settings and tool
 * state. A test starts programs and queues answers first, then calls run(), which bundles these
 * members into a CommandContext; afterwards messages() reads back what was shown. The members live
 * for the whole test, so a second run sees the sheets, settings and dialogs left by the first.
 */
#pragma once

#include "../common/map_settings.h"
#include "automation/pads/application.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "command/command_context.h"
#include "handover/tool_state.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace partwright::compare {

// The built-in programs, scripted dialogs and the main window's variables for one command run.
class CommandFixture : public ::testing::Test {
 protected:
  CommandFixture() : desktop_(builtin::builtinFactories(prompts_)) {}

  std::shared_ptr<automation::sheets::Application> startSheets(const QString& file = {}) {
    auto app = desktop_.createSpreadsheet(QStringLiteral("Excel.Application"));
    if (!file.isEmpty()) builtin::openBuiltinWorkbook(*app, file);
    return app;
  }
  std::shared_ptr<automation::pads::Application> startPads(const QString& className,
                                                           const QString& design) {
    auto app = desktop_.createPads(className);
    app->openDocument(design);
    return app;
  }

  // Takes a plain command function or a lambda, as long as it can be called with the context and
  // the tool state. Only the source is set anew for each run.
  template <typename Command>
  void run(Command&& command, const QString& source) {
    tool_.source = source;
    command::CommandContext ctx{desktop_, prompts_, settings_};
    command(ctx, tool_);
  }

  // The texts of the message boxes shown, in order.
  QStringList messages() const {
    QStringList texts;
    for (const ui::DialogRecord& dialog : prompts_.dialogs()) {
      // Questions count as messages too, so a test that answers Yes or No finds their text in the
      // list.
      if (dialog.kind == ui::DialogRecord::Kind::Message) texts << dialog.text;
    }
    return texts;
  }

  static QString example(const char* name) {
    return QStringLiteral(PARTWRIGHT_SOURCE_DIR "/examples/") + QString::fromLatin1(name);
  }

  ui::ScriptedPrompts prompts_;
  MapSettings settings_;
  handover::ToolState tool_;
  // Declared after prompts_ because members are built in declaration order and the factories take
  // prompts_ in the constructor.
  builtin::BuiltinDesktop desktop_;
};

}  // namespace partwright::compare
