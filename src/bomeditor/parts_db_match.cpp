/*
 * Scans the connected database for rows that fit a BOM line or the search boxes. The three scans
 * test different texts that PartsTable prepared in advance, so only the search term is trimmed,
 * upper-cased or extended here. Their results are row numbers counted from 1, as PartsTable::row
 * takes them.
 */
#include "bomeditor/parts_db_match.h"

#include "bomeditor/contains_pattern.h"
#include "bomeditor/match_rules.h"

namespace partwright::bomeditor {

AutoMatchResult autoMatchLine(const PartsTable& db, const QString& name, const QString& spec) {
  AutoMatchResult result;
  if (spec.isEmpty()) return result;
  // The name is its own fallback: "C0603" is reduced to "0603", while a name without one of the
  // four codes is looked for as a whole.
  const QString code = PickPackageCode(name, name);
  // One of the four codes is looked up in the row's key; any other package is a containment.
  int codeBit = -1;
  const char* const codes[] = {"0402", "0603", "0805", "1206"};
  for (int k = 0; k < 4; ++k) {
    if (code == QLatin1String(codes[k])) codeBit = k;
  }
  const ContainsPattern package(code);
  const ContainsPattern specification(trimBlanks(spec).toUpper());
  const std::vector<PartsMatchKey>& keys = db.keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const PartsMatchKey& key = keys[i];
    // With "0603" codeBit is 1; a row holding only that code has the mask 2, and 2 >> 1 & 1 is 1,
    // so it stays. A row with the mask 1 ("0402" only) is skipped without reading its texts.
    if (codeBit >= 0 ? (key.packageCodes >> codeBit & 1u) == 0 : false) continue;
    // Keys count from 0 and rows from 1: keys[0] belongs to row(1).
    const int r = static_cast<int>(i) + 1;
    const PartsRow& row = db.row(r);
    // A signature must come from the very text it is passed with: autoSignature for autoText,
    // autoUpperSignature for autoTextUpper.
    if (codeBit < 0 && !package.test(row.autoText, key.autoSignature)) continue;
    if (!specification.test(row.autoTextUpper, key.autoUpperSignature)) continue;
    ++result.hits;
    result.lastRow = r;
    // Hence hits of 2 means "two or more", and lastRow is then the second fitting row, not the
    // last in the database.
    if (result.hits > 1) break;
  }
  return result;
}

std::vector<int> rowMatchRows(const PartsTable& db, const QString& name, const QString& spec) {
  std::vector<int> rows;
  if (spec.isEmpty()) return rows;
  const ContainsPattern package(PickPackageCode(name, QStringLiteral("*")));
  // The "@" ties the test to the start of the row text: "10K" becomes "@10K", which occurs in
  // "@10K 1%10K 1%" but not in "@110K110K".
  const ContainsPattern beginning((QStringLiteral("@") + trimTrailingBlanks(spec)).toUpper());
  for (int r = 1; r <= db.rows(); ++r) {
    const PartsRow& row = db.row(r);
    if (package.test(row.specTwice) && beginning.test(row.specTwiceUpperAt)) rows.push_back(r);
  }
  return rows;
}

std::vector<int> searchRows(const PartsTable& db, const QString& code, const QString& name,
                            const QString& spec) {
  // Case drops out because both sides are upper-cased: the box texts here, the row texts when the
  // table is built.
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
