/*
 * Holds what the objects of one running program share and tells observers when it changes. Calls
 * pass through enter(), which refuses them once the program has ended; a change of design or state
 * ends in changed(), which runs the observers.
 */
#include "builtin/pads/program_core.h"

#include "automation/automation_error.h"

#include <vector>

namespace partwright::builtin::pads {

ProgramCore::ProgramCore(automation::PadsProgram kind) : kind_(kind) {}

QString ProgramCore::programName() const {
  switch (kind_) {
    case automation::PadsProgram::Logic:
      return QStringLiteral("PADS Logic");
    case automation::PadsProgram::Layout:
      return QStringLiteral("PADS Layout");
    case automation::PadsProgram::Router:
      return QStringLiteral("PADS Router");
  }
  return {};
}

void ProgramCore::enter(CallKind kind, const QString& call, const QJsonArray& args) {
  // Checked before logging, so a call to an ended program throws and leaves no entry in the log.
  if (!running_) {
    throw automation::AutomationError(automation::ErrorCode::NotRunning,
                                      programName() + QStringLiteral(" is not running"));
  }
  log_.enter(kind, call, args);
}

void ProgramCore::notSupported(const QString& call) {
  throw automation::AutomationError(
      automation::ErrorCode::NotSupported,
      QStringLiteral("Object doesn't support this property or method: ") + call);
}

void ProgramCore::setDocument(std::shared_ptr<DesignModel> document) {
  // The new design is in place before observers run, as they read it through document().
  document_ = std::move(document);
  changed();
}

int ProgramCore::addObserver(std::function<void()> observer) {
  // Ids count up from 1 and are not reused, so a stale id cannot remove a newer observer.
  const int id = nextObserver_++;
  observers_.emplace(id, std::move(observer));
  return id;
}

void ProgramCore::removeObserver(int id) { observers_.erase(id); }

void ProgramCore::changed() {
  // An observer may remove itself while it runs.
  std::vector<std::function<void()>> current;
  // The map is ordered by id, so observers run in the order they were added; one added during the
  // round waits for the next change.
  for (const auto& [id, observer] : observers_) current.push_back(observer);
  for (const auto& observer : current) observer();
}

}  // namespace partwright::builtin::pads
