/*
 * Checks splitBomReport on plain value tables, without a spreadsheet. partsOf turns a short list
 * of parts into the table the function reads, and describe turns the resulting rows and their
 * kinds into strings, so that a whole report is compared at once and in order. The cases cover
 * both split modes, boards with a single side or mounting type, and equal parts that differ only
 * in side or class.
 */
#include "convert/split_bom_report.h"

#include "common/number_to_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace partwright::convert {
namespace {

using S = std::vector<std::string>;

struct Part {
  const char* value;
  const char* footprint;
  const char* designator;
  const char* partClass;
  const char* side;
  const char* smd;
};

// Unlike a list on a sheet, this table has no header: the first part is row 1.
ValueTable partsOf(const std::vector<Part>& parts) {
  ValueTable table(static_cast<int>(parts.size()), 15);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    const Part& p = parts[i];
    table.at(r, 1) = Value(QString::number(r));
    table.at(r, 2) = Value(p.value);
    table.at(r, 3) = Value(p.footprint);
    table.at(r, 4) = Value("1");
    table.at(r, 5) = Value(p.designator);
    // An empty class or side leaves the cell empty, which is how K1 ends up under Unknow.
    if (*p.partClass) table.at(r, 6) = Value(p.partClass);
    if (*p.side) table.at(r, 8) = Value(p.side);
    table.at(r, 12) = Value(p.smd);
  }
  return table;
}

// Each row as "kind: A | B | C | D | E", numbers as written.
S describe(const SplitBomReport& report) {
  // Indexed by the number of the row kind, so the names must stand in the order of that enum.
  const char* kinds[] = {"section", "class", "line", "total"};
  S rows;
  for (int r = 1; r <= report.rows.rows(); ++r) {
    // kinds has one entry per row but counts from 0, while the table's rows count from 1.
    std::string row = kinds[static_cast<int>(report.kinds[static_cast<std::size_t>(r - 1)])];
    row += ":";
    for (int c = 1; c <= 5; ++c) {
      const Value& v = report.rows.at(r, c);
      row += c > 1 ? " | " : " ";
      // An empty cell adds nothing between its bars. Text and numbers look alike here, so these
      // tests do not tell "1" from 1.
      if (v.isText()) row += v.text().toStdString();
      if (v.isNumber()) row += numberToText(v.number()).toStdString();
    }
    rows.push_back(row);
  }
  return rows;
}

// Three parts are out of the ordinary: K1 has no class, Q9 has a class outside the order and R4
// has its side in lower case. By side, the top counts R1, R2, U1, J1 and Q9, which is 5, and the
// bottom C1, R3 and K1, which is 3; R4 is in neither, yet the total is 9. By mounting type every
// part finds a section, 7 + 2 = 9, and R4 joins the 10K line.
const std::vector<Part> kBoard = {
    {"10K", "R-0603", "R1", "Resister", "Top", "Yes"},
    {"104", "C-0805", "C1", "Capacitor", "Bottom", "Yes"},
    {"10K", "R-0603", "R2", "Resister", "Top", "Yes"},
    {"10K", "R-0603", "R3", "Resister", "Bottom", "Yes"},
    {"LM358", "SOIC8", "U1", "Chip", "Top", "Yes"},
    {"HDR4", "HDR4", "J1", "Connector", "Top", "No"},
    {"NC", "RELAY", "K1", "", "Bottom", "No"},
    {"X", "X", "Q9", "Unheard", "Top", "Yes"},
    {"10K", "R-0603", "R4", "Resister", "top", "Yes"},
};

struct SplitCase {
  // Also becomes the name of the test, so it must be unique and made of letters and digits.
  const char* name;
  std::vector<Part> parts;
  SplitMode mode;
  S expected;
};

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, SectionsClassBlocksAndTotal) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(describe(splitBomReport(partsOf(c.parts), c.mode, ",")), c.expected);
}

// The titles are compared to the blank. With both mounting types present they read "SMT Part:" and
// "DIP Part:", with only one "SMD  Part:" or "DIP  Part:" with two blanks. In the expected rows
// the quantity of a section is the number of its parts, and that of a line the number of
// designators joined in it.
INSTANTIATE_TEST_SUITE_P(
    Modes, SplitTable,
    ::testing::Values(
        // Both sides: the lines are numbered through both sections; a class outside the order
        // and a side written otherwise ("top") get no line but count in the total.
        SplitCase{"BySide",
                  kBoard,
                  SplitMode::Side,
                  {"section: Top Part: |  |  | 5 | ", "class: Chip |  |  | 1 | ",
                   "line: 1 | LM358 | SOIC8 | 1 | U1", "class: Resister |  |  | 2 | ",
                   "line: 2 | 10K | R-0603 | 2 | R1,R2", "class: Connector |  |  | 1 | ",
                   "line: 3 | HDR4 | HDR4 | 1 | J1", "section: Bottom Part: |  |  | 3 | ",
                   "class: Resister |  |  | 1 | ", "line: 4 | 10K | R-0603 | 1 | R3",
                   "class: Capacitor |  |  | 1 | ", "line: 5 | 104 | C-0805 | 1 | C1",
                   "class: Unknow |  |  | 1 | ", "line: 6 | NC | RELAY | 1 | K1",
                   "total: Total: |  |  | 9 | "}},
        SplitCase{"ByType",
                  kBoard,
                  SplitMode::MountingType,
                  {"section: SMT Part: |  |  | 7 | ", "class: Chip |  |  | 1 | ",
                   "line: 1 | LM358 | SOIC8 | 1 | U1", "class: Resister |  |  | 4 | ",
                   "line: 2 | 10K | R-0603 | 4 | R1,R2,R3,R4", "class: Capacitor |  |  | 1 | ",
                   "line: 3 | 104 | C-0805 | 1 | C1", "section: DIP Part: |  |  | 2 | ",
                   "class: Connector |  |  | 1 | ", "line: 4 | HDR4 | HDR4 | 1 | J1",
                   "class: Unknow |  |  | 1 | ", "line: 5 | NC | RELAY | 1 | K1",
                   "total: Total: |  |  | 9 | "}},
        // One side only: one section over every part, titled after the first part's side;
        // different side texts keep equal parts apart.
        SplitCase{"BottomOnly",
                  {{"10K", "R-0603", "R1", "Resister", "Bottom", "Yes"},
                   {"10K", "R-0603", "R2", "Resister", "", "Yes"},
                   {"10K", "R-0603", "R3", "Resister", "Bottom", "Yes"}},
                  SplitMode::Side,
                  {"section: Bottom Part: |  |  | 3 | ", "class: Resister |  |  | 3 | ",
                   "line: 1 | 10K | R-0603 | 2 | R1,R3", "line: 2 | 10K | R-0603 | 1 | R2",
                   "total: Total: |  |  | 3 | "}},
        SplitCase{"EmptyFirstSide",
                  {{"10K", "R-0603", "R1", "Resister", "", "Yes"}},
                  SplitMode::Side,
                  {"section:  Part: |  |  | 1 | ", "class: Resister |  |  | 1 | ",
                   "line: 1 | 10K | R-0603 | 1 | R1", "total: Total: |  |  | 1 | "}},
        SplitCase{"ThroughHoleOnly",
                  {{"HDR4", "HDR4", "J1", "Connector", "Top", "No"}},
                  SplitMode::MountingType,
                  {"section: DIP  Part: |  |  | 1 | ", "class: Connector |  |  | 1 | ",
                   "line: 1 | HDR4 | HDR4 | 1 | J1", "total: Total: |  |  | 1 | "}},
        SplitCase{"SurfaceMountOnly",
                  {{"HDR4", "HDR4", "J1", "Connector", "Top", "Yes"}},
                  SplitMode::MountingType,
                  {"section: SMD  Part: |  |  | 1 | ", "class: Connector |  |  | 1 | ",
                   "line: 1 | HDR4 | HDR4 | 1 | J1", "total: Total: |  |  | 1 | "}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// Value and footprint alone would merge R1 and RN1 into one line with quantity 2. The class keeps
// them apart, and the numbering runs on from the first block to the second.
TEST(SplitBomReport, EqualPartsOfTwoClassesGiveALineInEach) {
  const SplitBomReport report =
      splitBomReport(partsOf({{"10K", "R-0603", "R1", "Resister", "Top", "Yes"},
                              {"10K", "R-0603", "RN1", "Unknow", "Top", "Yes"}}),
                     SplitMode::Side, ";");
  EXPECT_EQ(describe(report),
            (S{"section: Top Part: |  |  | 2 | ", "class: Resister |  |  | 1 | ",
               "line: 1 | 10K | R-0603 | 1 | R1", "class: Unknow |  |  | 1 | ",
               "line: 2 | 10K | R-0603 | 1 | RN1", "total: Total: |  |  | 2 | "}));
}

}  // namespace
}  // namespace partwright::convert
