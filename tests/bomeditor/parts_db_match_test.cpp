#include "bomeditor/parts_db_match.h"

#include <gtest/gtest.h>

namespace partwright::bomeditor {
namespace {

// A database of (code, name, specification) rows; the other columns stay empty.
PartsTable db(std::initializer_list<std::array<const char*, 3>> rows) {
  std::vector<std::array<QString, kDbColumns>> texts;
  int n = 0;
  for (const auto& row : rows) {
    std::array<QString, kDbColumns> cells;
    cells[0] = QString::number(++n);
    cells[1] = QString::fromUtf8(row[0]);
    cells[2] = QString::fromUtf8(row[1]);
    cells[3] = QString::fromUtf8(row[2]);
    texts.push_back(cells);
  }
  return PartsTable::fromTexts(texts);
}

TEST(AutoMatch, NeedsThePackageAndContainsTheSpecification) {
  const PartsTable parts = db({{"R-1", "R0603", "1K"},
                               {"R-2", "R0603", "51K"},
                               {"R-3", "R0805", "1K"},
                               {"R-4", "R0603", "10KΩ"},
                               {"U-1", "SOT-23", "LDO"}});
  struct Case {
    const char* name;
    const char* spec;
    int hits;
    int last;
  };
  const Case cases[] = {
      {"R0603", "1K", 2, 2},  // 1K and 51K both contain 1K
      {"R0805", "1K", 1, 3},
      {"R0603", " 10k ", 1, 4},  // trimmed, any case, against the folded 10KR
      {"R0603", "10KΩ", 0, 0},   // the database side reads 10KR
      {"R0603", "", 0, 0},
      {"SOT-23", "ldo", 1, 5},
      {"sot-23", "LDO", 0, 0},  // the package test keeps its case
  };
  for (const Case& c : cases) {
    const AutoMatchResult result =
        autoMatchLine(parts, QString::fromUtf8(c.name), QString::fromUtf8(c.spec));
    EXPECT_EQ(result.hits, c.hits) << c.name << " " << c.spec;
    EXPECT_EQ(result.lastRow, c.last) << c.name << " " << c.spec;
  }
}

TEST(RowMatch, TheSpecificationWrittenTwiceMustBeginWithTheLinesOne) {
  const PartsTable parts = db({{"R-1", "x", "1K5 0603"},
                               {"R-2", "x", "51K 0603"},
                               {"R-3", "x", "10K 0805"},
                               {"R-4", "x", "10K"}});
  EXPECT_EQ(rowMatchRows(parts, "R0603", "1K"), std::vector<int>{1});
  EXPECT_EQ(rowMatchRows(parts, "R0805", "10k"), std::vector<int>{3});
  EXPECT_EQ(rowMatchRows(parts, "SOT", "10K"), (std::vector<int>{3, 4}));
  // 10K1 begins 10K10K.
  EXPECT_EQ(rowMatchRows(parts, "X", "10K1"), std::vector<int>{4});
  EXPECT_TRUE(rowMatchRows(parts, "X", "").empty());
}

TEST(Search, EachBoxIsAContainmentInAnyCase) {
  const PartsTable parts = db({{"C0603-104", "电容", "100nF"},
                               {"R-0603-1002", "电阻", "10KΩ"},
                               {"C0603-105", "电容", "0.1μF"},
                               {"R-1", "电阻", "10K"},
                               {"R-2", "电阻", "1AK"}});
  struct Case {
    const char* code;
    const char* name;
    const char* spec;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"0603", "", "", {1, 2, 3}},   {"", "", "100nf", {1}},  {"0603", "电容", "100NF", {1}},
      {"0603", "电阻", "100nF", {}}, {"", "", "10kr", {2}},   {"", "", "10KΩ", {}},
      {"", "", "0.1uf", {3}},        {"r-0603", "", "", {2}}, {" ", "", "", {1, 2, 3, 4, 5}},
      {"", "", "1#K", {2, 4}},       {"", "", "[1", {}},  // a broken pattern finds nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(searchRows(parts, QString::fromUtf8(c.code), QString::fromUtf8(c.name),
                         QString::fromUtf8(c.spec)),
              c.rows)
        << c.code << "|" << c.name << "|" << c.spec;
  }
}

TEST(PartsTable, ReadsNumbersAsTheirShortestTextAndMissingColumnsEmpty) {
  ValueTable table(1, 8);
  table.at(1, 1) = Value(1);
  table.at(1, 2) = Value("C-1");
  table.at(1, 8) = Value(0.05);
  const PartsTable parts = PartsTable::fromTable(table);
  ASSERT_EQ(parts.rows(), 1);
  EXPECT_EQ(parts.row(1).cell(db_column::Number), "1");
  EXPECT_EQ(parts.row(1).cell(db_column::Price), "0.05");
  EXPECT_EQ(parts.row(1).cell(db_column::Quote), "");
}

}  // namespace
}  // namespace partwright::bomeditor
