#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace partwright::builtin::pads {

// Reads ask the program for something; actions change it or make it do something.
enum class CallKind { Read, Action };

struct CallRecord {
  QString call;     // "SetScale", "Component.Selected", "Attributes.Add"
  QJsonArray args;  // an object's name first, then the arguments in call order
  int error = 0;    // the error number the call failed with; 0 when it succeeded
};

// The ordered log of the calls a program received, and the failures it was told to give.
// Actions are always recorded; reads only when recordReads is on. Failure rules apply to both.
class CallLog {
 public:
  // Records the call and throws AutomationError when a failure rule holds for it.
  void enter(CallKind kind, const QString& call, const QJsonArray& args);

  // Fail the named call with the error number, `times` times (-1: every time from now on).
  void failCall(const QString& call, int number, int times = -1);
  // The same, only for calls on the object of that name (the first argument).
  void failCallOn(const QString& call, const QString& object, int number, int times = -1);
  void clearFailures() { rules_.clear(); }

  void setRecordReads(bool on) { recordReads_ = on; }
  // Whether a read leaves any trace: recorded, or possibly failed by a rule.
  bool watchesReads() const { return recordReads_ || !rules_.empty(); }
  const std::vector<CallRecord>& records() const { return records_; }
  QStringList callNames() const;
  void clear() { records_.clear(); }
  // [{"call": ..., "args": [...]}], with "error" on the calls that failed.
  QJsonArray toJson() const;

 private:
  struct FailureRule {
    QString call;
    std::optional<QString> object;
    int number = 0;
    int remaining = -1;
  };
  const FailureRule* takeFailure(const QString& call, const QJsonArray& args);

  std::vector<CallRecord> records_;
  std::vector<FailureRule> rules_;
  bool recordReads_ = false;
};

}  // namespace partwright::builtin::pads
