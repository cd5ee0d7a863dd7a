/*
 * Copies the pairs not marked as matched; with three pairs and two marks, the third counts as
 * unmatched.
 */
#include "padstools/sync_pairs.h"

namespace partwright::padstools {

std::vector<SyncPair> unmatchedPairs(const std::vector<SyncPair>& pairs,
                                     const std::vector<bool>& matched) {
  std::vector<SyncPair> left;
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (i >= matched.size() || !matched[i]) left.push_back(pairs[i]);
  }
  return left;
}

}  // namespace partwright::padstools
