#pragma once

#include <QString>

#include <vector>

namespace partwright::padstools {

// One source part of "同步": its name and its value ("" when it has none), kept as read so that a
// value holding "/ /" is copied whole.
struct SyncPair {
  QString name;
  QString value;
};

// The working list of "同步" after the copy: the pairs whose name the destination lacks, in
// source order. MATCHED tells, by the position in PAIRS, which ones were written.
std::vector<SyncPair> unmatchedPairs(const std::vector<SyncPair>& pairs,
                                     const std::vector<bool>& matched);

}  // namespace partwright::padstools
