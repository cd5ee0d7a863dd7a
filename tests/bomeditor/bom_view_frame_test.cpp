#include "bom_view_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace partwright::bomeditor {
namespace {

using FrameTest = BomViewFixture;

TEST_F(FrameTest, FirstOpeningIsExpandedOnTheStandardBomTab) {
  EXPECT_EQ(view_.SSTab1->currentIndex(), 1);
  EXPECT_EQ(view_.windowWidthTwips(), 15375);
  EXPECT_EQ(view_.windowHeightTwips(), 9000);
  EXPECT_EQ(view_.Combo2->count(), 2);
  EXPECT_EQ(view_.Combo2->currentText(), "Layout");
  EXPECT_FALSE(view_.Text2->isEnabled());
  EXPECT_EQ(BOM_View::background(view_.Text2), QColor(224, 224, 224));
  EXPECT_EQ(view_.place(view_.ListView2).width, 15200);
}

TEST_F(FrameTest, CollapseTabsAndCloseFollowTheLayoutStates) {
  click(view_.Command12);
  EXPECT_EQ(view_.windowHeightTwips(), 1175);
  EXPECT_EQ(view_.Command12->text(), "-展开");
  view_.SSTab1->setCurrentIndex(3);
  EXPECT_EQ(view_.windowWidthTwips(), 10425);
  EXPECT_EQ(view_.windowHeightTwips(), 7230);
  EXPECT_EQ(view_.Command12->text(), "+收起");
  view_.SSTab1->setCurrentIndex(1);
  EXPECT_EQ(view_.windowHeightTwips(), 9000);
  click(view_.Command12);
  view_.close();
  EXPECT_FALSE(view_.isVisible());
  EXPECT_EQ(toolShown_, 1);
  view_.Text1->setText("250");
  view_.showWindow();
  // Reopened expanded, without a second load.
  EXPECT_EQ(view_.windowHeightTwips(), 9000);
  EXPECT_EQ(view_.Text1->text(), "250");
  EXPECT_EQ(view_.Combo2->count(), 2);
}

TEST_F(FrameTest, DefaultWidthsKeepTheRemarkAndLeaveText6Behind) {
  view_.ListView2->setColumnWidthTwips(11, 4000);
  view_.ListView2->setColumnWidthTwips(2, 2000);
  view_.SST();
  const int text6Left = view_.place(view_.Text6).left;
  click(view_.Command4);
  EXPECT_EQ(view_.ListView2->columnWidthTwips(11), 4000);
  EXPECT_EQ(view_.ListView2->columnWidthTwips(2), 1250);
  EXPECT_EQ(view_.place(view_.Text3).left, 2095);
  EXPECT_EQ(view_.place(view_.Text6).left, text6Left);
}

TEST_F(FrameTest, ClearButtonFollowsTheFocusedBoxAndClearsOnlyIt) {
  view_.Text3->setText("a");
  view_.Text5->setText("b");
  view_.activateWindow();
  QApplication::setActiveWindow(&view_);
  view_.Text5->setFocus();
  const TwipsRect box = view_.place(view_.Text5);
  EXPECT_EQ(view_.place(view_.Command11).left, box.left + box.width - 370);
  EXPECT_EQ(view_.place(view_.Command11).top, 5220);
  click(view_.Command11);
  EXPECT_EQ(view_.Text5->text(), "");
  EXPECT_EQ(view_.Text3->text(), "a");
  // At its home place "C" clears nothing.
  emit view_.ListView2->clicked(QModelIndex());
  EXPECT_EQ(view_.place(view_.Command11), (TwipsRect{11340, 360, 375, 300}));
  click(view_.Command11);
  EXPECT_EQ(view_.Text3->text(), "a");
}

}  // namespace
}  // namespace partwright::bomeditor
