#include "automation/pads/pads.h"
#include "bom_view_fixture.h"
#include "bomeditor/bom_view_tab.h"
#include "bomeditor/logic_layout_tab.h"
#include "builtin/pads/pads_application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace partwright::bomeditor {
namespace {

QString fixture(const QString& name) { return QStringLiteral(PARTWRIGHT_FIXTURES "/") + name; }

class DesignTabsTest : public BomViewFixture {
 protected:
  builtin::pads::PadsApplication& startPads(automation::PadsProgram program, const QString& file) {
    auto app = desktop_.createPads(automation::padsClassName(program));
    app->openDocument(fixture(file));
    auto& builtin = dynamic_cast<builtin::pads::PadsApplication&>(*app);
    builtin.callLog().clear();
    return builtin;
  }
  // A sheet "Compare" as sheet 2 of a new workbook, sheet 1 holding something.
  std::shared_ptr<automation::sheets::Worksheet> compareWith(const std::vector<QStringList>& rows) {
    auto first = workbookWith({{QStringLiteral("BOM")}});
    auto sheet = first->workbook()->sheets()->item(2);
    sheet->setName(QStringLiteral("Compare"));
    fill(*sheet, rows, 1);
    return sheet;
  }
  static int fillOf(automation::sheets::Worksheet& sheet, const QString& cell) {
    return sheet.range(cell)->interior()->color();
  }
  void bomLine(const QString& names) {
    view_.ListView1->clearItems();
    view_.ListView1->add({"1", "10K", "R0603", "3", names});
    view_.ListView1->select(1);
    bomLineClick(view_);
  }
  QStringList designators() const {
    QStringList items;
    for (int i = 0; i < view_.List3->count(); ++i) items << view_.List3->item(i)->text();
    return items;
  }
};

const std::vector<QStringList> kCompare = {
    {"No.", "xls序号", "xls封装", "xls参数", "", "PCB序号", "PCB封装", "PCB参数"},
    {"1", "R1", "R0603", "10K", "", "R1", "R0603", "10K"},
    {"2", "R2", "R0603", "4.7K", "", "R2", "R0603", "4.7K"}};

TEST_F(DesignTabsTest, LineClickSplitsTheDesignatorsAsTheyStand) {
  struct Case {
    QString separator;
    QString names;
    QStringList expected;
  };
  const Case cases[] = {
      {",", "R1,R2", {"R1", "R2"}},
      {",", "R1,R2,", {"R1", "R2", ""}},
      {",", "R1,,R2", {"R1", "", "R2"}},
      {",", "R1, R2", {"R1", " R2"}},
      {"", "R1,R2", {}},  // an empty separator names no designator
  };
  for (const Case& c : cases) {
    settings_.values[Setting::RefDesSeparator] = c.separator;
    bomLine(c.names);
    EXPECT_EQ(designators(), c.expected) << c.names.toStdString();
    EXPECT_EQ(view_.Text4->text(), QStringLiteral("10K"));
  }
  bomLine(QString());  // a title row: nothing listed, no value
  EXPECT_TRUE(designators().isEmpty());
  EXPECT_TRUE(view_.Text4->text().isEmpty());
}

TEST_F(DesignTabsTest, ImportReadsTheFirstSheetAndExportWritesFromRowTwo) {
  auto bom = workbookWith({{"No", "Value", "Decal", "QTY", "Name"},
                           {"Resister", "", "", "2", ""},
                           {"1", "10K", "R0603", "2", "R1,R2"},
                           {"Total:", "", "", "2", ""}});
  importBomLines(view_);
  ASSERT_EQ(view_.ListView1->count(), 3);
  EXPECT_EQ(view_.ListView1->row(2), (QStringList{"1", "10K", "R0603", "2", "R1,R2"}));
  EXPECT_FALSE(view_.state().SpreadsheetApp);
  exportBomLines(view_);
  auto exported = sheets()->activeSheet();
  EXPECT_NE(exported->workbook()->name(), bom->workbook()->name());
  EXPECT_TRUE(cellText(exported->range("A1")->value()).isEmpty());
  EXPECT_EQ(cellText(exported->range("E3")->value()), QStringLiteral("R1,R2"));
  EXPECT_EQ(cellText(exported->range("A4")->value()), QStringLiteral("Total:"));
  EXPECT_EQ(view_.ListView1->selectedIndex(), 3);
}

TEST_F(DesignTabsTest, CentreShowsThreeDecimalsAndMovesTheView) {
  auto& layout = startPads(automation::PadsProgram::Layout, QStringLiteral("pads/small.pcb"));
  bomLine(QStringLiteral("R2"));
  layout.callLog().clear();
  showPartCentre(view_);
  EXPECT_EQ(view_.Label7->text(), QStringLiteral("R2  3010.000  505.000"));
  EXPECT_EQ(layout.callLog().callNames(),
            (QStringList{"SelectObjects", "ModelessCmd", "SetExtentsToSelection", "Refresh",
                         "ModelessCmd"}));
  EXPECT_EQ(layout.callLog().records().back().args[0].toString(),
            QStringLiteral("s 3010.000 505.000"));
}

TEST_F(DesignTabsTest, PickOfLogicHidesTheCentreButtonAcrossTabChanges) {
  view_.SSTab1->setCurrentIndex(0);
  view_.Combo2->setCurrentIndex(1);
  toolPick(view_);
  EXPECT_FALSE(view_.Command10->isVisibleTo(&view_));
  view_.SSTab1->setCurrentIndex(3);
  view_.SSTab1->setCurrentIndex(0);
  EXPECT_FALSE(view_.Command10->isVisibleTo(&view_));
  view_.Combo2->setCurrentIndex(0);
  toolPick(view_);
  EXPECT_TRUE(view_.Command10->isVisibleTo(&view_));
}

TEST_F(DesignTabsTest, ValueWriteNeedsAValueAndAKnownTool) {
  auto& layout = startPads(automation::PadsProgram::Layout, QStringLiteral("pads/small.pcb"));
  bomLine(QStringLiteral("R1,R9,R2"));
  view_.Text4->clear();
  writeLineValue(view_);
  EXPECT_TRUE(messages().isEmpty());
  view_.Combo2->setEditText(QStringLiteral("layout"));
  view_.Text4->setText(QStringLiteral("1K"));
  prompts_.queueAnswer(ui::Answer::Ok);
  writeLineValue(view_);
  EXPECT_EQ(messages(), QStringList{QStringLiteral("请选择对应软件")});
  view_.Combo2->setEditText(QStringLiteral("Layout"));
  prompts_.queueAnswer(ui::Answer::Ok);
  writeLineValue(view_);
  // R9 is not on the board: the others are written and left selected; the quantity is the line's.
  EXPECT_EQ(messages().last(), QStringLiteral("3个元件属性修改为1K"));
  EXPECT_EQ(layout.design()->findComponent("R1")->attributes.back().second, QStringLiteral("1K"));
  EXPECT_EQ(layout.design()->findComponent("R2")->attributes.back().second, QStringLiteral("1K"));
  EXPECT_TRUE(layout.design()->isSelected(*layout.design()->findComponent("R2")));
  EXPECT_FALSE(layout.design()->isSelected(*layout.design()->findComponent("U1")));
  EXPECT_EQ(view_.ListView1->text(1, 2), QStringLiteral("1K"));
}

TEST_F(DesignTabsTest, CompareLoadWithoutSpreadsheetOrOnABlankSheet) {
  view_.ListView5->add({"1", "X", "", ""});
  prompts_.queueAnswer(ui::Answer::Ok);
  LoadCompareLists(view_);
  EXPECT_EQ(messages(), QStringList{QStringLiteral("请打开您将要导入的xls.")});
  EXPECT_EQ(view_.ListView5->count(), 0);
  auto compare = compareWith(kCompare);
  compare->workbook()->sheets()->item(3)->select();  // a blank active sheet
  LoadCompareLists(view_);
  EXPECT_EQ(messages().size(), 1);
  EXPECT_EQ(view_.ListView6->count(), 0);
  compare->select();
  LoadCompareLists(view_);
  EXPECT_EQ(view_.ListView5->row(2), (QStringList{"2", "R2", "R0603", "4.7K"}));
  EXPECT_EQ(view_.Text9->text(), QStringLiteral("10K"));
  EXPECT_FALSE(view_.state().SpreadsheetApp);
}

TEST_F(DesignTabsTest, MarkBeforeAnyClickActsOnTheRightSide) {
  auto compare = compareWith(kCompare);
  compare->select();
  LoadCompareLists(view_);
  view_.ListView6->select(2);
  view_.Check1->setChecked(false);
  MarkFootprint(view_);
  EXPECT_EQ(fillOf(*compare, "G3"), FootprintMarkColour);
  EXPECT_NE(fillOf(*compare, "C3"), FootprintMarkColour);
  view_.Check1->setChecked(true);
  MarkFootprint(view_);
  EXPECT_EQ(fillOf(*compare, "C3"), FootprintMarkColour);
}

TEST_F(DesignTabsTest, LeftRowClickMovesTheBoxesAndMarksTheRowVisited) {
  auto compare = compareWith(kCompare);
  compare->select();
  LoadCompareLists(view_);
  view_.ListView5->select(2);
  SelectCompareRow(view_, CompareSide::Left);
  EXPECT_EQ(view_.place(view_.Text9).left, 3575);
  EXPECT_EQ(view_.place(view_.Command18).left, 3250);
  EXPECT_EQ(view_.place(view_.Check1).left, 3575);
  EXPECT_EQ(view_.Text9->text(), QStringLiteral("4.7K"));
  EXPECT_EQ(cellText(compare->range("A3")->value()), QStringLiteral("2√"));
  EXPECT_EQ(fillOf(*compare, "A3"), VisitedColour);
}

TEST_F(DesignTabsTest, CompareValueWriteOrderAndSides) {
  auto& logic = startPads(automation::PadsProgram::Logic, QStringLiteral("pads/small.sch"));
  auto& layout = startPads(automation::PadsProgram::Layout, QStringLiteral("pads/small.pcb"));
  auto compare = compareWith(kCompare);
  compare->select();
  LoadCompareLists(view_);
  view_.ListView5->select(1);
  SelectCompareRow(view_, CompareSide::Left);
  logic.callLog().clear();
  layout.callLog().clear();
  view_.Text9->setText(QStringLiteral(" 2k2"));
  writeCompareValue(view_);
  EXPECT_EQ(logic.callLog().callNames(), (QStringList{"SelectObjects", "Component.Selected",
                                                      "Attributes.Delete", "Attributes.Add"}));
  EXPECT_EQ(layout.design()->findComponent("R1")->attributes.back().second, QStringLiteral(" 2k2"));
  EXPECT_EQ(view_.ListView6->text(1, 4), QStringLiteral(" 2k2"));
  EXPECT_EQ(cellText(compare->range("D2")->value()), QStringLiteral(" 2k2"));
  EXPECT_EQ(fillOf(*compare, "D2"), ChangedColour);
  EXPECT_EQ(fillOf(*compare, "H2"), ChangedColour);

  view_.Check1->setChecked(false);
  layout.callLog().clear();
  view_.Text9->setText(QStringLiteral("3K"));
  writeCompareValue(view_);
  EXPECT_TRUE(layout.callLog().records().empty());
  EXPECT_EQ(cellText(compare->range("H2")->value()), QStringLiteral(" 2k2"));
  EXPECT_EQ(view_.ListView6->text(1, 4), QStringLiteral(" 2k2"));
}

}  // namespace
}  // namespace partwright::bomeditor
