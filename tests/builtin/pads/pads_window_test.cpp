/*
 * Checks that the window and the design stay in step in both directions. The window exists once
 * the program is made visible. A selection made in its table goes straight to the design, while
 * changes made by calls appear at the next refresh, which the tests force with refreshNow. Hiding
 * or closing the window leaves the program running with its document.
 */
#include "builtin/pads/pads_window.h"

#include "pads_test_support.h"

#include <gtest/gtest.h>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableWidget>

namespace partwright::builtin::pads {
namespace {

using namespace testing;

TEST(PadsWindow, ListsThePartsAndTakesAPersonsSelection) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  EXPECT_EQ(program.builtin().window(), nullptr);  // not shown yet
  program.app->setVisible(true);
  PadsWindow* window = program.builtin().window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  QTableWidget* table = window->partTable();
  ASSERT_EQ(table->rowCount(), 3);
  // Table rows and columns count from 0, so row 1 is the second part, R2. Column 0 holds the name,
  // 2 the layer's name and 4 the attributes.
  EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("R2"));
  EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("Bottom"));
  EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("Value=10K; Comment=RC0603-10K"));
  // U1 is marked selected in the file, so its row starts out selected.
  EXPECT_TRUE(table->selectionModel()->isRowSelected(2, QModelIndex()));  // U1

  // A person picks R1 alone.
  table->selectRow(0);
  const auto doc = program.document();
  EXPECT_TRUE(doc->components()->item(QStringLiteral("R1"))->selected());
  EXPECT_FALSE(doc->components()->item(QStringLiteral("U1"))->selected());

  // A call's change shows once the window refreshes.
  program.app->setStatusBarText(QStringLiteral("Loading Date,Please Wait!!!"));
  doc->components()->item(QStringLiteral("R2"))->setSelected(true);
  // Refreshes at once, so the test does not depend on timing.
  window->refreshNow();
  EXPECT_EQ(window->statusText(), QStringLiteral("Loading Date,Please Wait!!!"));
  EXPECT_TRUE(table->selectionModel()->isRowSelected(1, QModelIndex()));

  program.app->setVisible(false);
  // The window is hidden and not destroyed, so the pointer stays valid.
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(program.app->visible());
}

TEST(PadsWindow, ShowsLabelsLayersObjectTypesAndRoutingAsCallsChangeThem) {
  const auto program = startWith(automation::PadsProgram::Router, QStringLiteral("small.pcb"));
  program.app->setVisible(true);
  PadsWindow* window = program.builtin().window();
  ASSERT_NE(window, nullptr);
  const auto doc = program.document();
  doc->components()->item(QStringLiteral("R1"))->labels()->item(2)->setDisplay(1);
  doc->layers()->item(QStringLiteral("Top"))->setVisible(false);
  doc->setVisibility(1, 0);
  // Needs a program that offers router(); Logic answers that call with 438.
  doc->router()->setRun(true);
  window->refreshNow();
  // The second label is hidden on loading, so "Value shown" can only come from setDisplay(1)
  // above.
  EXPECT_EQ(window->partTable()->item(0, 5)->text(),
            QStringLiteral("Ref.Des. shown (0, 0) 0°; Value shown (0, 0) 0°"));
  const QString board = window->boardText();
  // Silkscreen Top is hidden by the file and Top by the call above, so both are listed. Object
  // type 1 appears as Via.
  for (const char* line : {"Layers shown: Bottom", "Layers hidden: Top, Silkscreen Top",
                           "Objects hidden: Via", "Unit: Mil", "Routing: running"}) {
    EXPECT_TRUE(board.contains(QString::fromLatin1(line))) << board.toStdString();
  }
}

// With no window manager (a bare X server) there is no title bar: the window names the program.
// A person closing it hides the program, which keeps running.
TEST(PadsWindow, NamesTheProgramAndClosingHidesIt) {
  const auto program = startWith(automation::PadsProgram::Logic, QStringLiteral("small.sch"));
  program.app->setVisible(true);
  PadsWindow* window = program.builtin().window();
  ASSERT_NE(window, nullptr);
  // findChild returns the first label it meets, so a label placed ahead of the title would break
  // this check.
  EXPECT_TRUE(
      window->findChild<QLabel*>()->text().startsWith(QStringLiteral("PADS Logic: small.sch")));
  window->close();
  EXPECT_FALSE(program.app->visible());
  EXPECT_NE(program.app->activeDocument(), nullptr);
}

}  // namespace
}  // namespace partwright::builtin::pads
