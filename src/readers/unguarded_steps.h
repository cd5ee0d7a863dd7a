#pragma once

#include "automation/automation_error.h"
#include "command/command_context.h"
#include "common/file_error.h"
#include "handover/tool_state.h"

#include <QString>

namespace partwright::readers {

// The steps of a PADS or workbook reader that are not skipped when they fail: the first
// automation failure or file that cannot be written ends the run with one message naming the
// step, and the reader gives up, so that no conversion runs on a half-written list. The program
// goes on.
class UnguardedSteps {
 public:
  UnguardedSteps(command::CommandContext& ctx, handover::ToolState& tool)
      : ctx_(ctx), tool_(tool) {}

  // Runs STEP unless an earlier step failed. WHAT names the step in the message ("写入元件清单").
  // True when this and every earlier step succeeded.
  template <typename Step>
  bool run(const QString& what, Step&& step) {
    if (failed_) return false;
    try {
      step();
      return true;
    } catch (const automation::AutomationError& error) {
      fail(what, error.description());
    } catch (const FileError& error) {
      fail(what, error.message());
    }
    return false;
  }

  bool failed() const { return failed_; }

 private:
  void fail(const QString& what, const QString& reason);

  command::CommandContext& ctx_;
  handover::ToolState& tool_;
  bool failed_ = false;
};

}  // namespace partwright::readers
