#pragma once

#include <QString>

#include <stdexcept>

namespace partwright::automation {

// The error numbers the commands decide on.
enum class ErrorCode : int {
  ObjectNotSet = 91,
  NoSuchItem = 9,
  NotRunning = 429,
  NotSupported = 438,  // the object has no such property or method
  Refused = 1004,
};

// A failed call on an outside program, with the number and description it reported.
class AutomationError : public std::runtime_error {
 public:
  AutomationError(int number, const QString& description)
      : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
  AutomationError(ErrorCode code, const QString& description)
      : AutomationError(static_cast<int>(code), description) {}

  int number() const { return number_; }
  const QString& description() const { return description_; }
  bool is(ErrorCode code) const { return number_ == static_cast<int>(code); }

 private:
  int number_;
  QString description_;
};

}  // namespace partwright::automation
