/*
 * Checks how a text written to a cell becomes a number, a text or nothing. The first part tests
 * the plain decimal parser by itself with a table of texts. The rest writes through the worksheet,
 * where the number format of the cell decides: General reads plain numbers, "@" keeps the text,
 * and a fraction format also reads fractions. A format must therefore be set before the value it
 * is meant to affect. Block writes have to follow the same rules as single writes.
 */
#include "common/typed_entry.h"
#include "engine_fixture.h"

namespace partwright::builtin::sheets {
namespace {

struct EntryCase {
  const char* text;
  std::optional<double> number;  // none: stays text
};

class PlainDecimal : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PlainDecimal, ReadsOnlyPlainDecimalNumbers) {
  const auto& c = GetParam();
  // Both sides are optionals, so a refused text matches only nullopt and never 0. Numbers are
  // compared exactly, without a tolerance.
  EXPECT_EQ(plainDecimalNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

// Spaces around a number are dropped, but a tab is not, and full-width digits are refused. 1e400
// is too large for a double and gives no number instead of infinity. The cases "-0" and "-0.000"
// say nothing about the sign of the result, since -0.0 equals 0.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainDecimal,
    ::testing::Values(
        EntryCase{"0805", 805}, EntryCase{"1E3", 1000}, EntryCase{" 12 ", 12},
        EntryCase{"-1.5", -1.5}, EntryCase{"+7", 7}, EntryCase{".5", 0.5}, EntryCase{"5.", 5},
        EntryCase{"1e-2", 0.01}, EntryCase{"-0", 0}, EntryCase{"", std::nullopt},
        EntryCase{"  ", std::nullopt}, EntryCase{"1,000", std::nullopt},
        EntryCase{"50%", std::nullopt}, EntryCase{"10K", std::nullopt},
        EntryCase{"1E", std::nullopt}, EntryCase{"1.2.3", std::nullopt},
        EntryCase{"0x10", std::nullopt}, EntryCase{"1 2", std::nullopt},
        EntryCase{".", std::nullopt}, EntryCase{"TRUE", std::nullopt},
        EntryCase{"\t5", std::nullopt}, EntryCase{"１２", std::nullopt},
        EntryCase{"1e400", std::nullopt}, EntryCase{"12.500", 12.5}, EntryCase{"-0.000", 0},
        EntryCase{"0.1", 0.1}, EntryCase{"123456789.123456789", 123456789.123456789},
        // longer than the fast path reads
        EntryCase{"00000000000000000000000000000000000000000000000000000000000000001.25", 1.25}));

using TypedEntry = EngineTest;

TEST_F(TypedEntry, GeneralCellsTurnNumberTextsIntoNumbers) {
  put("A1", "0805");
  put("A2", "1E3");
  put("A3", "R1");
  EXPECT_EQ(at("A1"), Value(805.0));
  EXPECT_EQ(at("A2"), Value(1000.0));
  EXPECT_EQ(at("A3"), Value("R1"));
}

TEST_F(TypedEntry, TextFormatKeepsTextsAndLeadingZeros) {
  // Set through the local property on a block, then on whole columns, as the commands do.
  ws->range("A1:F3")->setNumberFormatLocal("@");
  ws->columns("H:H")->setNumberFormatLocal("@");
  put("B2", "0805");
  put("H500", "1E3");
  put("G1", "0805");  // outside both: General
  EXPECT_EQ(at("B2"), Value("0805"));
  EXPECT_EQ(at("H500"), Value("1E3"));
  EXPECT_EQ(at("G1"), Value(805.0));
  // Numbers written into text cells stay numbers.
  put("C3", 1);
  EXPECT_EQ(at("C3"), Value(1.0));
}

TEST_F(TypedEntry, BlockWriteAppliesThePerCellFormat) {
  ws->range("A1:A2")->setNumberFormat("@");
  // Rows and columns of the table count from 1, as cells do.
  ValueTable table(2, 2);
  table.at(1, 1) = "007";
  table.at(1, 2) = "007";
  table.at(2, 1) = "1E3";
  table.at(2, 2) = "abc";
  // The same "007" goes to both cells of row 1: A1 has the text format and keeps it, B1 is General
  // and gets 7.
  ws->range("A1:B2")->setValue(table);
  EXPECT_EQ(at("A1"), Value("007"));
  EXPECT_EQ(at("B1"), Value(7.0));
  EXPECT_EQ(at("A2"), Value("1E3"));
  EXPECT_EQ(at("B2"), Value("abc"));
}

// A block written over a row that already holds cells (values, formats of their own, a text
// column, a fraction row) ends exactly as the same values written cell by cell.
TEST_F(TypedEntry, BlockWriteEndsAsCellByCellWrites) {
  // The second sheet gets the same preparation, then the same values one at a time, and serves as
  // the expected result.
  auto twin = app->sheets()->item(2);
  for (const auto& sheet : {ws, twin}) {
    sheet->range("B1")->setValue(Value("old"));
    sheet->range("D1")->setNumberFormat("@");
    sheet->range("D1")->setValue(Value("kept format"));
    sheet->range("F1")->setValue(Value(3.0));
    sheet->range("H1")->setValue(Value("outside"));
    sheet->columns("C")->setNumberFormat("@");
    // C2 now lies under both a column format and a row format. The test compares the two sheets
    // there and does not name the format that wins.
    sheet->rows(2)->setNumberFormat("# ?/?");
  }
  ValueTable table(2, 6);
  // The empty texts fall on B1, which holds a value, and on D1, which has a value and its own
  // format, so both must be emptied. The "1/4" in E1 meets a General cell, the one in A2 the
  // fraction row, where it becomes 0.25.
  const Value row1[] = {"0805", "", "0805", "", "1/4", "x"};
  const Value row2[] = {"1/4", "0805", Value(), " 12 ", true, ""};
  for (int c = 1; c <= 6; ++c) {
    table.at(1, c) = row1[c - 1];
    table.at(2, c) = row2[c - 1];
  }
  ws->range("A1:F2")->setValue(table);
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 6; ++c) twin->cells(r, c)->setValue(table.at(r, c));
  }
  // The comparison runs on to column H, so a block write that touched cells to the right of F
  // would show.
  EXPECT_EQ(ws->range("A1:H2")->valueTable(), twin->range("A1:H2")->valueTable());
  for (const char* cell : {"B1", "C1", "D1", "A2", "B2", "C2"}) {
    EXPECT_EQ(ws->range(cell)->numberFormat(), twin->range(cell)->numberFormat()) << cell;
  }
  EXPECT_EQ(ws->usedRange()->address(), twin->usedRange()->address());
  EXPECT_EQ(at("C1"), Value("0805"));
  EXPECT_EQ(at("A2"), Value(0.25));
  EXPECT_EQ(at("B1"), Value());
}

TEST_F(TypedEntry, EmptyTextLeavesTheCellEmpty) {
  ws->range("A1:B1")->setNumberFormat("@");
  put("A1", "x");
  // Writing an empty text over "x" removes the value; it does not store a text of length zero.
  put("A1", "");
  ValueTable row(1, 2);
  row.at(1, 1) = "";
  row.at(1, 2) = "";
  ws->range("C1:D1")->setValue(row);
  EXPECT_TRUE(at("A1").isEmpty());
  EXPECT_TRUE(at("C1").isEmpty());
  EXPECT_EQ(ws->usedRange()->address(), "$A$1:$B$1");  // the formatted cells remain
}

TEST_F(TypedEntry, FractionCellsReadFractionsAsNumbers) {
  // As the conversion formats its Sort2 column: powers such as 1/10 become numbers there.
  ws->columns("J")->setNumberFormatLocal("# ?/?");
  put("J2", "1/10");
  put("J3", "1/4");
  put("J4", "5");
  // The letter after the fraction makes the whole entry a text, even under the fraction format.
  put("J5", "1/4W");
  put("A1", "1/4");  // General: no fraction
  EXPECT_EQ(at("J2"), Value(0.1));
  EXPECT_EQ(at("J3"), Value(0.25));
  EXPECT_EQ(at("J4"), Value(5.0));
  EXPECT_EQ(at("J5"), Value("1/4W"));
  EXPECT_EQ(at("A1"), Value("1/4"));
  EXPECT_EQ(ws->range("J3")->text(), "1/4");
}

TEST_F(TypedEntry, LocalGeneralFormatIsGeneral) {
  ws->range("A1")->setNumberFormatLocal("@");
  // This is the name of the General format in Chinese Excel. It must be translated, not stored as
  // a custom pattern: numberFormat gives "General", and "12" is read as a number again.
  ws->range("A1")->setNumberFormatLocal("G/通用格式");
  EXPECT_EQ(ws->range("A1")->numberFormat(), "General");
  EXPECT_EQ(ws->range("A1")->numberFormatLocal(), "G/通用格式");
  put("A1", "12");
  EXPECT_EQ(at("A1"), Value(12.0));
}

TEST_F(TypedEntry, DisplayTextFollowsTheNumberFormat) {
  struct Case {
    const char* format;
    double number;
    const char* shown;
  };
  // The sum 0.1 + 0.2 is slightly above 0.3 as a double, and General hides the difference. A
  // negative number that rounds to zero loses its minus sign. General writes twelve digits in full
  // but changes to an exponent for 1e20.
  const Case cases[] = {{"General", 0.1 + 0.2, "0.3"}, {"0.000", 12.5, "12.500"},
                        {"0.000", -0.0001, "0.000"},   {"# ?/?", 2.5, "2 1/2"},
                        {"# ?/?", 0.25, "1/4"},        {"0%", 0.5, "50%"},
                        {"General", 1e20, "1E+20"},    {"General", 123456789012, "123456789012"}};
  for (const Case& c : cases) {
    ws->range("A1")->setNumberFormat(c.format);
    put("A1", c.number);
    EXPECT_EQ(ws->range("A1")->text(), QString::fromUtf8(c.shown)) << c.format << " " << c.number;
  }
}

}  // namespace
}  // namespace partwright::builtin::sheets
