/*
 * Logs the calls a program receives and makes chosen ones fail on request. Each call goes through
 * enter, which looks for a failure rule, records the call and then throws if a rule held.
 */
#include "builtin/pads/call_log.h"

#include "automation/automation_error.h"

#include <QJsonObject>

namespace partwright::builtin::pads {

void CallLog::enter(CallKind kind, const QString& call, const QJsonArray& args) {
  const FailureRule* failure = takeFailure(call, args);
  if (kind == CallKind::Action || recordReads_) {
    // Recorded before the throw, so that a failed action stands in the log with its error number.
    records_.push_back({call, args, failure ? failure->number : 0});
  }
  if (failure) {
    throw automation::AutomationError(
        failure->number, QStringLiteral("%1 failed (error %2)").arg(call).arg(failure->number));
  }
}

// The first fitting rule in order of adding wins, and only that one is counted down. With times 2,
// remaining goes 2, 1, 0 and the third call is left to later rules; -1 never runs out. A spent
// rule stays in the list, so watchesReads stays true until clearFailures.
const CallLog::FailureRule* CallLog::takeFailure(const QString& call, const QJsonArray& args) {
  for (auto& rule : rules_) {
    if (rule.call != call || rule.remaining == 0) continue;
    if (rule.object && (args.isEmpty() || args.first().toString() != *rule.object)) continue;
    if (rule.remaining > 0) --rule.remaining;
    return &rule;
  }
  return nullptr;
}

void CallLog::failCall(const QString& call, int number, int times) {
  rules_.push_back({call, std::nullopt, number, times});
}

void CallLog::failCallOn(const QString& call, const QString& object, int number, int times) {
  rules_.push_back({call, object, number, times});
}

QStringList CallLog::callNames() const {
  QStringList names;
  for (const auto& record : records_) names.append(record.call);
  return names;
}

QJsonArray CallLog::toJson() const {
  QJsonArray calls;
  for (const auto& record : records_) {
    QJsonObject entry{{QStringLiteral("call"), record.call}, {QStringLiteral("args"), record.args}};
    if (record.error != 0) entry.insert(QStringLiteral("error"), record.error);
    calls.append(entry);
  }
  return calls;
}

}  // namespace partwright::builtin::pads
