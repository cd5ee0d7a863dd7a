#pragma once

#include <QDateTime>

#include <optional>

namespace partwright {

// The one place the program reads the current date and time, so that tests can fix it.
class Clock {
 public:
  // The fixed moment when one is set, else the local date and time.
  static QDateTime now();

  static void fix(const QDateTime& moment);
  static void release();
  // The moment fixed now, if any.
  static std::optional<QDateTime> fixed();

 private:
  static std::optional<QDateTime>& fixedMoment();
};

}  // namespace partwright
