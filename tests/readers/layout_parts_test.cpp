/*
 * Covers layoutParts, which turns the parts read from a PADS board into LayoutPart records.
 * Hand-made BoardPart values go in with a function that names layers, the name of the attribute to
 * export and a flag choosing position or centre. The tests check the attribute look-up, the copied
 * fields, and how often and in what order the layer function is called.
 */
#include "readers/layout_parts.h"

#include "automation/automation_error.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>
#include <vector>

namespace partwright::readers {
namespace {

namespace pads = automation::pads;

// Name, layer and attributes vary; the rest is fixed. Position (1.5, 2.5) and centre (3.25, 4.75)
// share no number, so a swapped pair or axis shows up in the checks.
pads::BoardPart boardPart(const QString& name, int layer,
                          std::vector<std::pair<QString, QString>> attributes) {
  return {name,
          QStringLiteral("R0603"),
          std::move(attributes),
          2,
          layer,
          1.5,
          2.5,
          3.25,
          4.75,
          90,
          true,
          false};
}

// Knows layers 1 and 2 only and throws for others, with the number in the text so that a test can
// tell which layer was refused.
QString layerName(int layer) {
  if (layer == 1) return QStringLiteral("Top");
  if (layer == 2) return QStringLiteral("Bottom");
  throw automation::AutomationError(automation::ErrorCode::Refused,
                                    QStringLiteral("No layer %1").arg(layer));
}

// The attributes as Attributes.Item(name).Value reads them: the first of exactly that name, none
// when the part has none, the same attribute for both columns when the export names "Value".
TEST(LayoutParts, AttributesAsTheirLookUpReadsThem) {
  struct Case {
    const char* what;
    std::vector<std::pair<QString, QString>> attributes;
    QString exportName;
    // An empty optional means the attribute is absent, which differs from one present with empty
    // text: in "first of two" the Comment is "" and must come out as "", not as nullopt.
    std::optional<QString> value;
    std::optional<QString> exported;
  };
  const QString value = QStringLiteral("Value");
  const QString comment = QStringLiteral("Comment");
  const Case cases[] = {
      {"both", {{value, "10K"}, {comment, "RC"}}, comment, "10K", "RC"},
      {"none", {}, comment, std::nullopt, std::nullopt},
      {"first of two", {{value, "1"}, {value, "2"}, {comment, ""}}, comment, "1", ""},
      {"case counts", {{"value", "10K"}, {"COMMENT", "RC"}}, comment, std::nullopt, std::nullopt},
      {"export is Value", {{comment, "RC"}, {value, "4.7K"}}, value, "4.7K", "4.7K"},
      {"no export name", {{value, "10K"}, {"", "blank"}}, "", "10K", "blank"},
  };
  for (const Case& c : cases) {
    const std::vector<LayoutPart> parts =
        layoutParts({boardPart("R1", 1, c.attributes)}, layerName, c.exportName, true);
    // Must stop the test on failure, since the next lines index the first part.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].value, c.value) << c.what;
    EXPECT_EQ(parts[0].exported, c.exported) << c.what;
  }
}

TEST(LayoutParts, PositionsOrCentresAndThePartsOwnFields) {
  const std::vector<pads::BoardPart> board{boardPart("U7", 2, {})};
  const LayoutPart atPosition = layoutParts(board, layerName, "", true).front();
  EXPECT_EQ(atPosition.x, 1.5);
  EXPECT_EQ(atPosition.y, 2.5);
  // With false as the last argument X and Y come from the centre, 3.25 and 4.75, instead of the
  // position.
  const LayoutPart atCentre = layoutParts(board, layerName, "", false).front();
  EXPECT_EQ(atCentre.x, 3.25);
  EXPECT_EQ(atCentre.y, 4.75);
  EXPECT_EQ(atCentre.name, QStringLiteral("U7"));
  EXPECT_EQ(atCentre.decal, QStringLiteral("R0603"));
  EXPECT_EQ(atCentre.layerName, QStringLiteral("Bottom"));
  EXPECT_EQ(atCentre.pins, 2);
  EXPECT_EQ(atCentre.orientation, 90);
  EXPECT_TRUE(atCentre.smd);
  EXPECT_FALSE(atCentre.glued);
}

// Each layer is asked once, in the order the parts first use it; a layer that is refused fails
// the read with the error of the first part on a refused layer, as the walk over the parts does.
TEST(LayoutParts, LayerNamesAskedOnceInTheOrderOfFirstUse) {
  std::vector<pads::BoardPart> board;
  // Parts 0 to 4 lie on layer 2; from part 5 on the layers alternate, 2 for odd and 1 for even
  // indexes. First use is therefore 2, then 1, which differs from numeric order.
  for (int i = 0; i < 20000; ++i) board.push_back(boardPart("R", i < 5 ? 2 : 1 + i % 2, {}));
  std::vector<int> asked;
  const auto counting = [&](int layer) {
    asked.push_back(layer);
    return layerName(layer);
  };
  const std::vector<LayoutPart> parts = layoutParts(board, counting, "", true);
  // Two calls for 20000 parts: a repeated question or a sorted order would change this list.
  EXPECT_EQ(asked, (std::vector<int>{2, 1}));
  ASSERT_EQ(parts.size(), board.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    ASSERT_EQ(parts[i].layerName, layerName(board[i].layer)) << i;
  }

  // Part 100 comes first with layer 9, part 200 later with layer 8. The error must name 9, so
  // neither the lowest layer nor the last one may win.
  board[100].layer = 9;
  board[200].layer = 8;
  try {
    layoutParts(board, layerName, "", true);
    FAIL() << "a refused layer must fail the read";
  } catch (const automation::AutomationError& error) {
    EXPECT_EQ(error.description(), QStringLiteral("No layer 9"));
  }
}

}  // namespace
}  // namespace partwright::readers
