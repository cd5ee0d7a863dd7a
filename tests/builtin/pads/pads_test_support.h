#pragma once

#include "automation/automation_error.h"
#include "automation/pads/pads.h"
#include "builtin/pads/pads_application.h"
#include "builtin/pads/pads_program.h"

#include <QString>

#include <functional>
#include <memory>

namespace partwright::builtin::pads::testing {

inline QString fixture(const QString& name) {
  return QStringLiteral(PARTWRIGHT_FIXTURES "/pads/") + name;
}

struct RunningProgram {
  std::shared_ptr<automation::pads::Application> app;
  PadsApplication& builtin() const { return dynamic_cast<PadsApplication&>(*app); }
  std::shared_ptr<automation::pads::Document> document() const { return app->activeDocument(); }
};

inline RunningProgram startWith(automation::PadsProgram kind, const QString& fixtureName) {
  RunningProgram program{startPadsProgram(kind)};
  openDesignFile(*program.app, fixture(fixtureName));
  return program;
}

// The error number the call throws, or 0 when it throws none.
inline int errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const automation::AutomationError& error) {
    return error.number();
  }
  return 0;
}

// The description of the error the call throws, or "" when it throws none.
inline QString messageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const automation::AutomationError& error) {
    return error.description();
  }
  return {};
}

}  // namespace partwright::builtin::pads::testing
