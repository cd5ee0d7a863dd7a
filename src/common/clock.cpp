/*
 * Keeps one optional moment that, while set, replaces the system clock for now().
 */
#include "common/clock.h"

namespace partwright {

std::optional<QDateTime>& Clock::fixedMoment() {
  // Built on the first call, so it is ready even for code running during static initialisation.
  static std::optional<QDateTime> moment;
  return moment;
}

QDateTime Clock::now() {
  const std::optional<QDateTime>& moment = fixedMoment();
  return moment ? *moment : QDateTime::currentDateTime();
}

void Clock::fix(const QDateTime& moment) { fixedMoment() = moment; }

void Clock::release() { fixedMoment().reset(); }

std::optional<QDateTime> Clock::fixed() { return fixedMoment(); }

}  // namespace partwright
