#include "bomeditor/parts_db_match.h"

#include "bomeditor/contains_pattern.h"
#include "bomeditor/match_rules.h"

namespace partwright::bomeditor {

AutoMatchResult autoMatchLine(const PartsTable& db, const QString& name, const QString& spec) {
  AutoMatchResult result;
  if (spec.isEmpty()) return result;
  const ContainsPattern package(PickPackageCode(name, name));
  const ContainsPattern specification(trimBlanks(spec).toUpper());
  for (int r = 1; r <= db.rows(); ++r) {
    const PartsRow& row = db.row(r);
    if (!package.test(row.autoText) || !specification.test(row.autoTextUpper)) continue;
    ++result.hits;
    result.lastRow = r;
    if (result.hits > 1) break;
  }
  return result;
}

std::vector<int> rowMatchRows(const PartsTable& db, const QString& name, const QString& spec) {
  std::vector<int> rows;
  if (spec.isEmpty()) return rows;
  const ContainsPattern package(PickPackageCode(name, QStringLiteral("*")));
  const ContainsPattern beginning((QStringLiteral("@") + trimTrailingBlanks(spec)).toUpper());
  for (int r = 1; r <= db.rows(); ++r) {
    const PartsRow& row = db.row(r);
    if (package.test(row.specTwice) && beginning.test(row.specTwiceUpperAt)) rows.push_back(r);
  }
  return rows;
}

std::vector<int> searchRows(const PartsTable& db, const QString& code, const QString& name,
                            const QString& spec) {
  const ContainsPattern codeTest(trimBlanks(code).toUpper());
  const ContainsPattern nameTest(trimBlanks(name).toUpper());
  const ContainsPattern specTest(trimBlanks(spec).toUpper());
  std::vector<int> rows;
  for (int r = 1; r <= db.rows(); ++r) {
    const PartsRow& row = db.row(r);
    if (nameTest.test(row.nameUpper) && codeTest.test(row.codeUpper) &&
        specTest.test(row.specFoldedUpper)) {
      rows.push_back(r);
    }
  }
  return rows;
}

}  // namespace partwright::bomeditor
