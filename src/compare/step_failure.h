#pragma once

#include "automation/automation_error.h"

#include <QString>

#include <stdexcept>
#include <utility>

namespace partwright::compare {

// A step that failed after a command had begun its work. The command ends there and shows the
// message, which names the step, once.
class StepFailure final : public std::runtime_error {
 public:
  StepFailure(const QString& step, const QString& reason)
      : std::runtime_error(step.toStdString()),
        message_(step + QStringLiteral("失败:\n") + reason) {}

  const QString& message() const { return message_; }

 private:
  QString message_;
};

// Runs one step; a failing call on an outside program becomes a StepFailure naming STEP.
template <typename Step>
decltype(auto) reportingStep(const QString& step, Step&& run) {
  try {
    return std::forward<Step>(run)();
  } catch (const automation::AutomationError& error) {
    throw StepFailure(step, error.description());
  }
}

}  // namespace partwright::compare
