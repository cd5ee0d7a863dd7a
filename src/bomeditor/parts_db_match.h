#pragma once

#include "bomeditor/parts_table.h"

#include <QString>

#include <vector>

namespace partwright::bomeditor {

// What a scan of the database for one BOM line found: the number of fitting rows and the last
// of them (0 when none).
struct AutoMatchResult {
  int hits = 0;
  int lastRow = 0;
};

// The automatic match of one line by its 物料名称 NAME and 物料规格 SPEC: a row fits when its
// folded name and specification together contain the line's package code (exact case) and,
// upper-cased, the trimmed specification. The scan stops at the second hit, since a line with
// more than one fitting row is left as it is.
AutoMatchResult autoMatchLine(const PartsTable& db, const QString& name, const QString& spec);

// The rows the double-click match of a line fits, in database order: the folded database
// specification written twice must contain the package code of NAME (any row when NAME holds
// none) and, after an "@", begin with SPEC (trailing blanks removed), letters in any case.
std::vector<int> rowMatchRows(const PartsTable& db, const QString& name, const QString& spec);

// The rows the search from the edit boxes finds, in database order: code, name and folded
// specification each contain the trimmed, upper-cased box text, letters in any case.
std::vector<int> searchRows(const PartsTable& db, const QString& code, const QString& name,
                            const QString& spec);

}  // namespace partwright::bomeditor
