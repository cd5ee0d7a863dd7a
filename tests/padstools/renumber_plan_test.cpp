#include "padstools/renumber_plan.h"
#include "padstools/renumber_report.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace partwright::padstools {
namespace {

struct PlanCase {
  const char* prefix;
  const char* startText;
  QStringList oldNames;
  QStringList newNames;
};

class RenumberPlanTable : public ::testing::TestWithParam<PlanCase> {};

TEST_P(RenumberPlanTable, GivesTheNewNamesInHandlingOrder) {
  const PlanCase& c = GetParam();
  RenumberPlan plan(QString::fromUtf8(c.prefix), renumberStart(QString::fromUtf8(c.startText)));
  QStringList names;
  for (const QString& old : c.oldNames) names << plan.next(old);
  EXPECT_EQ(names, c.newNames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenumberPlanTable,
    ::testing::Values(
        // Own prefixes, the count starting again at each change of prefix.
        PlanCase{"", "1", {"R10", "R11", "C3"}, {"R1", "R2", "C1"}},
        PlanCase{"", "1", {"R10", "C3", "R11"}, {"R1", "C1", "R1"}},
        // A given prefix numbers every part in one run.
        PlanCase{"X", "5", {"R1", "C2", "U3"}, {"X5", "X6", "X7"}},
        // Start boxes that give 1.
        PlanCase{"", "", {"R4", "R5"}, {"R1", "R2"}}, PlanCase{"", "0", {"R4", "R5"}, {"R1", "R2"}},
        PlanCase{"", "abc", {"R4", "R5"}, {"R1", "R2"}},
        // "01" is written as typed the first time of each run, then counted as a number.
        PlanCase{"", "01", {"R7", "R8", "R9", "C1", "C2"}, {"R01", "R2", "R3", "C01", "C2"}},
        // A trailing letter keeps the whole name as prefix; only ASCII digits are cut.
        PlanCase{"", "1", {"U1A", "U1B"}, {"U1A1", "U1B1"}},
        // A name of digits only has no prefix, so the next part does not start again.
        PlanCase{"", "1", {"R5", "12", "C9"}, {"R1", "1", "C2"}},
        PlanCase{"", "1", {"12", "R5"}, {"1", "R2"}},
        // The prefix is compared with case.
        PlanCase{"", "3", {"r1", "R1"}, {"r3", "R3"}}));

TEST(RenumberStart, KeepsTheTextOfANonZeroNumber) {
  EXPECT_EQ(renumberStart(QStringLiteral("01")), QStringLiteral("01"));
  EXPECT_EQ(renumberStart(QStringLiteral("2.5")), QStringLiteral("2.5"));
  EXPECT_EQ(renumberStart(QStringLiteral("0.0")), QStringLiteral("1"));
  EXPECT_EQ(renumberStart(QStringLiteral("5a")), QStringLiteral("1"));
}

TEST(RenumberReport, WritesHeaderPartLinesAndTotalWithCrLf) {
  RenumberReport report(QStringLiteral("demo.sch"), QDate(2026, 12, 31));
  report.addPart(QStringLiteral("R10"), QStringLiteral("RES-0603"), QStringLiteral("R1"), true);
  report.addPart(QStringLiteral("R11"), QStringLiteral("RES-0603"), QStringLiteral("R1"), false);
  report.addTotal(1);
  EXPECT_EQ(report.text(),
            QStringLiteral("Part Number Changes for demo.sch on 2026-12-31\r\n"
                           "R10\tRES-0603\tChanged to: R1\r\n"
                           "R11\tRES-0603\t ***Not Changed ***  Part Number: R1 Already In Use.\r\n"
                           "Total part numbers changed:  1 \r\n"));
}

TEST(RenumberReport, NamesADesignWithoutNameUntitled) {
  const RenumberReport report(QString(), QDate(2026, 1, 2));
  EXPECT_EQ(report.lines().first(),
            QStringLiteral("Part Number Changes for Untitled on 2026-01-02"));
}

}  // namespace
}  // namespace partwright::padstools
