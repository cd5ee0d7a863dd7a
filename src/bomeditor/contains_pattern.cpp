/*
 * Prepares a search text once and then tests many texts against it, by plain case-sensitive search
 * or, with a wildcard character in it, by WildcardMatch.
 */
#include "bomeditor/contains_pattern.h"

#include "bomeditor/match_rules.h"
#include "bomeditor/parts_table.h"

namespace partwright::bomeditor {

namespace {

bool holdsWildcard(const QString& text) {
  for (QChar c : text) {
    // A needle such as R?1 or [AB] takes the wildcard route; a closing bracket alone doesn't.
    if (c == u'*' || c == u'?' || c == u'#' || c == u'[') return true;
  }
  return false;
}

}  // namespace

ContainsPattern::ContainsPattern(const QString& needle)
    : pattern_(QStringLiteral("*") + needle + QStringLiteral("*")),
      matcher_(needle, Qt::CaseSensitive),
      plain_(!holdsWildcard(needle)),
      empty_(needle.isEmpty()),
      signature_(plain_ ? textSignature(needle) : 0) {}

bool ContainsPattern::test(const QString& text) const {
  if (empty_) return true;
  if (plain_) return matcher_.indexIn(text) >= 0;
  return WildcardMatch(text, pattern_);
}

}  // namespace partwright::bomeditor
