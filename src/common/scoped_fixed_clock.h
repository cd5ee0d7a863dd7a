#pragma once

#include "common/clock.h"

#include <QDateTime>

#include <optional>

namespace partwright {

// Fixes the clock for its lifetime and restores the state before it afterwards.
class ScopedFixedClock final {
 public:
  explicit ScopedFixedClock(const QDateTime& moment) : previous_(Clock::fixed()) {
    Clock::fix(moment);
  }
  ~ScopedFixedClock() {
    if (previous_) {
      Clock::fix(*previous_);
    } else {
      Clock::release();
    }
  }
  ScopedFixedClock(const ScopedFixedClock&) = delete;
  ScopedFixedClock& operator=(const ScopedFixedClock&) = delete;

 private:
  std::optional<QDateTime> previous_;
};

}  // namespace partwright
