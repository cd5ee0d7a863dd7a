#include "pads_test_support.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace partwright::builtin::pads {
namespace {

using namespace testing;
namespace ap = automation::pads;

// A board of `count` parts R1..Rn, each with two pins, and no net list (the pins name the nets).
QByteArray boardOf(int count) {
  QJsonArray components;
  for (int i = 1; i <= count; ++i) {
    components.append(QJsonObject{
        {"name", QStringLiteral("R%1").arg(i)},
        {"decal", "R0603"},
        {"attributes", QJsonArray{QJsonArray{"Value", "10K"}}},
        {"layer", 1},
        {"x", i},
        {"y", 0},
        {"pins", QJsonArray{QJsonObject{{"name", "1"}, {"net", QStringLiteral("N%1").arg(i)}},
                            QJsonObject{{"name", "2"}, {"net", "GND"}}}}});
  }
  const QJsonObject board{
      {"format", "partwright-design"},
      {"version", 1},
      {"kind", "board"},
      {"electricalLayerCount", 2},
      {"layers", QJsonArray{QJsonObject{{"number", 1}, {"name", "Top"}, {"type", 1}}}},
      {"components", components}};
  return QJsonDocument(board).toJson(QJsonDocument::Compact);
}

// The reports read every part of a board one call at a time and look parts up by name; a board of
// 20 000 parts must take seconds at most, not minutes (which a walk that rebuilt the collection
// at every step, or a look-up that scanned it, would cost).
TEST(LargeDesign, OpensWalksAndFindsInLinearTime) {
  constexpr int kParts = 20000;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("large.pcb"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(boardOf(kParts));
  file.close();

  QElapsedTimer timer;
  timer.start();
  auto app = startPadsProgram(automation::PadsProgram::Layout);
  openDesignFile(*app, path);
  const auto doc = app->activeDocument();
  EXPECT_EQ(doc->nets()->count(), kParts + 1);

  const auto parts = doc->components();
  const int count = parts->count();
  ASSERT_EQ(count, kParts);
  int pins = 0;
  for (int k = 1; k <= count; ++k) {
    const auto part = parts->item(k);
    pins += part->pins()->count();
    ASSERT_NE(part->attributes()->item(QStringLiteral("Value")), nullptr);
  }
  EXPECT_EQ(pins, 2 * kParts);
  for (int k = 1; k <= kParts; k += 7) {
    ASSERT_NE(doc->components()->item(QStringLiteral("R%1").arg(k)), nullptr);
  }
  // Renaming keeps the look-up right: the new name finds the part, the old one nothing.
  doc->components()->item(QStringLiteral("R5"))->setName(QStringLiteral("R99999"));
  EXPECT_EQ(doc->components()->item(QStringLiteral("R5")), nullptr);
  EXPECT_EQ(doc->components()->item(QStringLiteral("R99999"))->positionX(), 5);
  EXPECT_EQ(errorOf([&] { doc->components()->item(QStringLiteral("R6"))->setName("R99999"); }),
            1004);
  EXPECT_LT(timer.elapsed(), 15000);
}

}  // namespace
}  // namespace partwright::builtin::pads
