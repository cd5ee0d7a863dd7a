#include "bomeditor/sheet_tools.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace partwright::bomeditor {
namespace {

// A standard BOM block: header row, then lines of (code, designator list).
ValueTable block(std::initializer_list<std::pair<const char*, const char*>> lines) {
  ValueTable table(static_cast<int>(lines.size()) + 1, 11);
  table.at(1, 7) = Value("位号");
  int r = 1;
  for (const auto& [code, list] : lines) {
    ++r;
    table.at(r, 2) = Value(code);
    if (*list) table.at(r, 7) = Value(QString::fromUtf8(list));
  }
  return table;
}

QStringList designators(const std::vector<ListedDesignator>& listed) {
  QStringList texts;
  for (const ListedDesignator& entry : listed) texts << entry.designator;
  return texts;
}

TEST(DesignatorListing, SplitsEachListOnTheSeparatorAsItStands) {
  const ValueTable bom = block({{"R-1", "R1,R2,R1"}, {"C-1", ""}, {"C-2", "C1, C2"}, {"T", "X1,"}});
  const std::vector<ListedDesignator> listed = listDesignators(bom, ",");
  EXPECT_EQ(designators(listed), (QStringList{"R1", "R2", "R1", "C1", " C2", "X1", ""}));
  EXPECT_EQ(listed[3].code, Value("C-2"));
  EXPECT_TRUE(listDesignators(bom, "").empty());
}

TEST(DesignatorListing, CountsEveryEqualPairAndMarksItsRows) {
  const std::vector<Value> listed = {Value("R1"), Value("r1"), Value("R1"), Value(" R1"),
                                     Value("R1"), Value(""),   Value("")};
  const DuplicatePairs found = findDuplicates(listed);
  EXPECT_EQ(found.pairs, 3 + 1);  // R1 three times, two empty designators
  EXPECT_EQ(found.positions, (std::vector<int>{1, 3, 5, 6, 7}));
  EXPECT_EQ(findDuplicates({Value("R1"), Value("R2")}).pairs, 0);
}

}  // namespace
}  // namespace partwright::bomeditor
