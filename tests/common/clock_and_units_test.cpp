/*
 * Checks the replaceable clock, the fixed-width date and time texts, and the conversion between
 * twips and pixels. A fixed moment lasts as long as its ScopedFixedClock, and the end of an inner
 * one brings the outer moment back.
 */
#include "common/clock.h"
#include "common/date_time_format.h"
#include "common/scoped_fixed_clock.h"
#include "common/twips.h"

#include <gtest/gtest.h>

namespace partwright {
namespace {

TEST(Clock, AFixedMomentHoldsForTheScopeAndNests) {
  const QDateTime first(QDate(2024, 3, 9), QTime(7, 5, 3));
  const QDateTime second(QDate(1999, 12, 31), QTime(23, 59, 59));
  {
    ScopedFixedClock outer(first);
    EXPECT_EQ(Clock::now(), first);
    {
      ScopedFixedClock inner(second);
      EXPECT_EQ(Clock::now(), second);
    }
    EXPECT_EQ(Clock::now(), first);
  }
  EXPECT_FALSE(Clock::fixed().has_value());
  // The two clock readings happen one after the other, so a few seconds between them are allowed.
  EXPECT_LE(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())), 5);
}

TEST(DateTimeFormat, PadsEveryField) {
  EXPECT_EQ(formatDate(QDate(2024, 3, 9)), "2024-03-09");
  EXPECT_EQ(formatDate(QDate(1999, 12, 31)), "1999-12-31");
  EXPECT_EQ(formatTime(QTime(7, 5, 3)), "07:05:03");
  // Milliseconds are cut off, not rounded up into the next second.
  EXPECT_EQ(formatTime(QTime(23, 59, 59, 999)), "23:59:59");
}

TEST(Twips, FifteenTwipsToThePixel) {
  static_assert(twipsToPixels(3120) == 208);
  static_assert(pixelsToTwips(208) == 3120);
  EXPECT_DOUBLE_EQ(twipsToPixels(40), 40.0 / 15);
  // Half a pixel is 7.5 twips, so whole twips never tie: 22 gives 1 and 23 gives 2.
  const struct {
    int twips;
    int pixels;
  } cases[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {22, 1}, {23, 2}, {-8, -1}, {2565, 171}};
  for (const auto& c : cases) EXPECT_EQ(twipsToWholePixels(c.twips), c.pixels) << c.twips;
}

}  // namespace
}  // namespace partwright
