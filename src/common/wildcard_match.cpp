/*
 * Answers single wildcard questions by parsing the pattern anew on each call; WildcardPattern does
 * the reading and the matching.
 */
#include "common/wildcard_match.h"

#include "common/wildcard_pattern.h"
#include "common/wildcard_pattern_error.h"

#include <optional>

namespace partwright {

bool wildcardMatch(const QString& text, const QString& pattern) {
  const std::optional<WildcardPattern> parsed = WildcardPattern::parse(pattern);
  // Thrown so that an unreadable pattern is not taken for a mismatch.
  if (!parsed) throw WildcardPatternError(pattern);
  return parsed->matches(text);
}

bool isValidWildcardPattern(const QString& pattern) {
  return WildcardPattern::parse(pattern).has_value();
}

}  // namespace partwright
