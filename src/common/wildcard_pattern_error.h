#pragma once

#include <QString>

#include <stdexcept>

namespace partwright {

// A wildcard pattern that cannot be tested, such as a "[" without its "]". Callers decide what
// such a test counts as; the match itself never guesses.
class WildcardPatternError final : public std::runtime_error {
 public:
  explicit WildcardPatternError(const QString& pattern)
      : std::runtime_error(("invalid wildcard pattern: " + pattern).toStdString()),
        pattern_(pattern) {}

  const QString& pattern() const { return pattern_; }

 private:
  QString pattern_;
};

}  // namespace partwright
