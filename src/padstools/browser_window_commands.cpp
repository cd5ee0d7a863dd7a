/*
 * Reacts to the browser's tool and layer boxes and opens its sibling windows. A tool choice fills
 * Combo1 with the entries that suit Logic or Layout and switches the two buttons that depend on
 * it; a later pick in Combo1 then acts on the running program. Both picks empty the search box
 * first.
 */
#include "padstools/browser_commands.h"
#include "padstools/browser_pads.h"
#include "padstools/decal_window.h"
#include "padstools/search_box.h"

#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QPushButton>

namespace partwright::padstools {

void resetSearchBox(Decal& w) {
  // Emptying a filled box raises textChanged, which the window has wired to liveLookup.
  w.Text3->setText(QString());
  QPalette palette = w.Text3->palette();
  palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
  w.Text3->setPalette(palette);
}

namespace {

// The browser hides while another tool window is open. A window the program does not have yet
// opens nothing, and the browser then stays, so the user is never left without a window.
void openInstead(Decal& w, const QString& name) {
  // The hook may be empty, and calling an empty std::function throws, so it is tested first.
  if (w.hooks().openWindow && w.hooks().openWindow(name)) w.hide();
}

void chooseLogic(Decal& w) {
  w.Command9->setEnabled(true);
  w.Combo1->clear();
  const auto app = attachRunning(w.context(), automation::PadsProgram::Logic);
  // Added before the sheets are read, so the box offers it even when Logic is not running.
  w.Combo1->addItem(QStringLiteral("All"));
  step([&] {
    const auto sheets = documentOf(app)->sheets();
    const int count = sheets->count();
    for (int i = 1; i <= count; ++i) {
      step([&] { w.Combo1->addItem(ap::requireObject(sheets->item(i)).name()); });
    }
  });
  // Text set from code does not raise activated, so layerChoice does not run here.
  w.Combo1->setEditText(QStringLiteral("All"));
}

void chooseLayout(Decal& w) {
  w.Combo1->clear();
  w.Combo1->addItems({QStringLiteral("All"), QStringLiteral("Only")});
  w.Combo1->setEditText(QStringLiteral("All"));
  w.Command7->setEnabled(true);
}

}  // namespace

void toolChoice(Decal& w) {
  resetSearchBox(w);
  const QString tool = w.Combo2->currentText();
  if (tool == QStringLiteral("Router")) {
    openInstead(w, QStringLiteral("Router"));
  }
  if (tool == QStringLiteral("Logic")) {
    chooseLogic(w);
  } else {
    w.Command9->setEnabled(false);
  }
  if (tool == QStringLiteral("Layout")) {
    chooseLayout(w);
  } else {
    // Router and the blank entry reach this too: both buttons go off while Combo1 keeps its former
    // entries.
    w.Command7->setEnabled(false);
  }
}

void layerChoice(Decal& w) {
  resetSearchBox(w);
  const QString tool = w.Combo2->currentText();
  const QString layer = w.Combo1->currentText();
  if (tool == QStringLiteral("Layout") && layer == QStringLiteral("All")) {
    const auto app = attachRunning(w.context(), automation::PadsProgram::Layout);
    if (!app) return;
    step([&] { app->modelessCmd(QStringLiteral("z *")); });
    step([&] { ap::requireObject(documentOf(app)->activeView()).refresh(); });
  } else if (tool == QStringLiteral("Logic") && layer != QStringLiteral("All")) {
    const auto app = attachRunning(w.context(), automation::PadsProgram::Logic);
    if (!app) return;
    // Activating and fitting are separate steps: when the named sheet cannot be fetched, the view
    // is still fitted to the active one.
    step([&] { ap::requireObject(documentOf(app)->sheets()->item(layer)).activate(); });
    step([&] { ap::requireObject(documentOf(app)->activeView()).setExtentsToSheet(); });
  }
}

void openLabelWindow(Decal& w) {
  resetSearchBox(w);
  openInstead(w, QStringLiteral("Part_Text_Visibility"));
}

void openDisplayWindow(Decal& w) { openInstead(w, QStringLiteral("可视工具条")); }

}  // namespace partwright::padstools
