/*
 * Checks that a caption too wide for its control is drawn in a smaller font, using real widgets
 * with a 12-point font and a fixed width. The tests run fitCaption and then judge the result by
 * the font's point size and by Qt's own text measures. The caption button adds one more rule: line
 * breaks at the end of its text count neither when measuring nor when drawing, though the text
 * keeps them.
 */
#include "ui/fit_caption.h"

#include "ui/caption_button.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace partwright::ui {
namespace {

// The starting size has to lie above the six-point floor, or no shrinking could be seen.
constexpr qreal kPoints = 12;

QFont captionFont() {
  QFont font = QApplication::font();
  font.setPointSizeF(kPoints);
  return font;
}

// Builds a control without a parent, so the returned pointer is its sole owner.
template <class W>
std::unique_ptr<W> control(const QString& caption, int width) {
  auto widget = std::make_unique<W>(caption, nullptr);
  widget->setFont(captionFont());
  widget->setGeometry(0, 0, width, 24);
  return widget;
}

// Qt's own measure of the room a check box needs for its tick mark and caption.
bool captionFits(const QCheckBox& box) { return box.sizeHint().width() <= box.width(); }

bool captionFits(const QLabel& label) {
  return QFontMetrics(label.font()).horizontalAdvance(label.text()) <= label.contentsRect().width();
}

TEST(FitCaption, ACaptionTooWideForItsPlaceIsDrawnSmallerUntilItFits) {
  for (const int width : {80, 95}) {
    SCOPED_TRACE(width);
    const auto box = control<QCheckBox>(QStringLiteral("DecalName"), width);
    const auto label = control<QLabel>(QStringLiteral("Secelt Scale:"), width);
    // Both captions must overflow at full size, or the checks after fitting would pass without any
    // work done.
    ASSERT_FALSE(captionFits(*box));
    ASSERT_FALSE(captionFits(*label));
    fitCaption(*box);
    fitCaption(*label);
    EXPECT_LT(box->font().pointSizeF(), kPoints);
    EXPECT_TRUE(captionFits(*box));
    EXPECT_TRUE(captionFits(*label));
  }
}

TEST(FitCaption, AButtonMeasuresTheCaptionItDrawsAgainstItsFace) {
  const auto tight = control<QPushButton>(QStringLiteral("Route Optimize"), 80);
  fitCaption(*tight);
  EXPECT_LT(tight->font().pointSizeF(), kPoints);
  EXPECT_LE(QFontMetrics(tight->font()).horizontalAdvance(tight->text()), tight->width());

  // The trailing line break takes no room: "Filter" fits a button wide enough for "Filter".
  const QString filter = QStringLiteral("Filter");
  // The width is taken from "Filter" alone plus 40 pixels to spare, so an unchanged font shows
  // that the line break did not cause any shrinking.
  const int wide = QFontMetrics(captionFont()).horizontalAdvance(filter) + 40;
  const auto button = control<CaptionButton>(QStringLiteral("Filter\r\n"), wide);
  fitCaption(*button);
  EXPECT_EQ(button->font().pointSizeF(), kPoints);
}

TEST(FitCaption, ACaptionThatFitsKeepsItsFontAndOneThatNeverFitsStopsAtSixPoints) {
  const auto roomy = control<QCheckBox>(QStringLiteral("Add"), 200);
  fitCaption(*roomy);
  EXPECT_EQ(roomy->font().pointSizeF(), kPoints);

  // At 30 pixels this caption is still too wide at six points, so the size shows where the
  // shrinking stops.
  const auto hopeless = control<QCheckBox>(QStringLiteral("A caption far too long"), 30);
  fitCaption(*hopeless);
  EXPECT_EQ(hopeless->font().pointSizeF(), 6.0);
}

TEST(FitCaption, OnlyTrailingLineBreaksAreLeftOutOfTheDrawnCaption) {
  const struct {
    const char* given;
    const char* drawn;
  } cases[] = {
      {"Filter\r\n", "Filter"},
      {"Filter\n\n", "Filter"},
      {"Filter\r", "Filter"},
      {"Two\r\nlines", "Two\r\nlines"},
      {"\r\n", ""},
      {"", ""},
      {" Filter ", " Filter "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(drawnCaption(QString::fromLatin1(c.given)), QString::fromLatin1(c.drawn)) << c.given;
  }
}

TEST(CaptionButton, DrawsAsAButtonWithoutTheLineBreakWhileItsTextKeepsIt) {
  const auto shown = control<CaptionButton>(QStringLiteral("Filter\r\n"), 60);
  const auto plain = control<QPushButton>(QStringLiteral("Filter"), 60);
  EXPECT_EQ(shown->text(), QStringLiteral("Filter\r\n"));
  // Both buttons have the same size and font, so equal pixels mean the line break left no trace.
  // The comparison with twoLines proves that such a break does alter the picture of a plain push
  // button.
  const QImage drawn = shown->grab().toImage();
  EXPECT_EQ(drawn, plain->grab().toImage());

  const auto twoLines = control<QPushButton>(QStringLiteral("Filter\r\n"), 60);
  EXPECT_NE(drawn, twoLines->grab().toImage());
}

}  // namespace
}  // namespace partwright::ui
