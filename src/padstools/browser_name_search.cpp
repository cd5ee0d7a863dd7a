/*
 * Searches PADS for the name typed in the search box when the accepting key is pressed. nameSearch
 * clears the lists, derives a case from Combo2 and Combo3, gets the program and passes a Search to
 * the function for that case, which selects the object, describes it in the 属性 label and moves the
 * view. The BothParts case goes its own way through searchBoth, which attaches to Layout and then
 * to Logic. Lookups run in separate steps, so a miss in one does not keep the following ones from
 * being tried.
 */
#include "automation/desktop.h"
#include "handover/layout_zoom.h"
#include "handover/part_line.h"
#include "handover/run_logic_macro.h"
#include "padstools/browser_commands.h"
#include "padstools/browser_pads.h"
#include "padstools/decal_window.h"
#include "padstools/name_search_case.h"
#include "padstools/search_box.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace partwright::padstools {

namespace {

using automation::PadsProgram;

QString joined(const QStringList& fields) { return fields.join(QStringLiteral("  ")); }

// What the functions of one search share. It refers to the window without owning it, and doc may
// be null: document() is therefore called inside steps, while zoom checks for itself.
struct Search {
  Decal& w;
  std::shared_ptr<ap::Application> app;
  std::shared_ptr<ap::Document> doc;
  QString name;

  ap::Document& document() { return ap::requireObject(doc); }
  void zoom(handover::LayoutZoomSteps steps) {
    if (doc) handover::layoutZoom(*doc, steps, w.Text2->text());
  }
};

// Attaches and takes the name: the program's selection cleared first.
Search begin(Decal& w, std::shared_ptr<ap::Application> app) {
  // The app may be null when it comes from attachRunning. The document then stays null too, and
  // the later steps fail one by one without ending the search.
  Search s{w, std::move(app), nullptr, {}};
  step([&] { s.doc = ap::requireObject(s.app).activeDocument(); });
  step([&] { clearSelection(s.document()); });
  s.name = w.Text3->text();
  return s;
}

void layoutPart(Search& s) {
  // Tells jumpers from parts by the name alone, in any case: jmp3 is sought among the jumpers, R3
  // among the components. The name itself is looked up as typed.
  if (s.name.toUpper().contains(QStringLiteral("JMP"))) {
    step([&] {
      const auto jumperHeld = need(s.document().jumpers()->item(s.name));
      auto& jumper = *jumperHeld;
      jumper.setSelected(true);
      const QString name = jumper.name();
      const QString length = QString::number(jumper.length());
      const QString net = ap::requireObject(jumper.net()).name();
      // Written last in the step, so the label gets a complete line or none: a jumper whose net
      // cannot be read leaves it unchanged.
      s.w.属性->setText(joined({name, length, net}));
    });
  } else {
    step([&] {
      const auto partHeld = need(s.document().components()->item(s.name));
      auto& part = *partHeld;
      part.setSelected(true);
      const QString name = part.name();
      const QString decal = part.decal();
      s.w.属性->setText(
          handover::partLine(name, decal, handover::displayValue(handover::valueAttribute(part))));
    });
  }
  // A jumper's name is read among the parts too; a miss leaves the layer empty.
  QString layer;
  step([&] {
    layer = QString::number(ap::requireObject(s.document().components()->item(s.name)).layer());
  });
  if (s.w.Combo1->currentText() == QStringLiteral("Only")) {
    step([&] { s.app->modelessCmd(QStringLiteral("z ") + layer); });
  }
  step([&] { s.document().setActiveLayer(layer.toInt()); });
  s.zoom(handover::LayoutZoomSteps::FitAndScale);
}

void layoutNet(Search& s) {
  step([&] {
    const auto netHeld = need(s.document().nets()->item(s.name));
    auto& net = *netHeld;
    net.setSelected(true);
    const QString name = net.name();
    s.w.属性->setText(joined({name, QString::number(net.length())}));
  });
  s.zoom(handover::LayoutZoomSteps::FitAndScale);
}

void layoutPin(Search& s) {
  step([&] {
    const auto pinHeld = need(s.document().pins()->item(s.name));
    auto& pin = *pinHeld;
    pin.setSelected(true);
    s.w.属性->setText(pin.name());
  });
  s.zoom(handover::LayoutZoomSteps::FitAndScale);
}

void layoutDecal(Search& s) {
  // Added before the lookup, so List4 shows the typed name whether or not the board has such a
  // decal.
  s.w.List4->addItem(s.name);
  step([&] {
    const auto decalHeld = need(s.document().decals()->item(s.name));
    auto& decal = *decalHeld;
    decal.setSelected(true);
    s.w.属性->setText(decal.name());
  });
  // Selecting the decal is what brings its parts into the selection; their names are read back
  // from there, so this must follow the step above.
  step([&] {
    const auto selected = selectedComponents(s.document());
    const int n = selected->count();
    int count = 0;
    for (int k = 1; k <= n; ++k) {
      step([&] {
        s.w.List1->addItem(ap::requireObject(selected->item(k)).name());
        // Counts the names really listed: with five parts selected and one unreadable, Text1 ends
        // at 4.
        ++count;
        s.w.Text1->setText(QString::number(count));
      });
    }
  });
  // The other board cases scale after fitting; a decal may cover several parts, and the view stays
  // fitted to them.
  s.zoom(handover::LayoutZoomSteps::FitOnly);
}

void setExtentsAt(Search& s, double x, double y) {
  step([&] { ap::requireObject(s.document().activeView()).setExtents(x, y, x, y); });
}

// Finds, describes and shows a schematic part; the caller selects it and zooms.
void showLogicPart(Search& s) {
  step([&] {
    const auto partHeld = need(s.document().components()->item(s.name));
    auto& part = *partHeld;
    const QString name = part.name();
    const QString decal = part.pcbDecal();
    s.w.属性->setText(
        handover::partLine(name, decal, handover::displayValue(handover::valueAttribute(part))));
  });
  double x = 0;
  double y = 0;
  // Looks the part up again in a step of its own, so that a failure while describing it does not
  // keep the view from moving to it.
  step([&] {
    const auto partHeld = need(s.document().components()->item(s.name));
    auto& part = *partHeld;
    const auto gateHeld = need(part.gates()->item(1));
    auto& gate = *gateHeld;
    x = gate.positionX();
    y = gate.positionY();
    ap::requireObject(gate.sheet()).activate();
  });
  setExtentsAt(s, x, y);
}

void logicPart(Search& s) {
  showLogicPart(s);
  // Selected once the view is in place and right before the zoom macro, which is given no name.
  step([&] { ap::requireObject(s.document().components()->item(s.name)).setSelected(true); });
  if (s.app) handover::runLogicMacro(*s.app, s.w.context().prompts, handover::logicZoomMacro());
}

// Used for nets and decals, which may reach over many places and have no single position to go to.
void fitSheet(Search& s) {
  step([&] { ap::requireObject(s.document().activeView()).setExtentsToSheet(); });
  step([&] { ap::requireObject(s.document().activeView()).refresh(); });
}

void logicNet(Search& s) {
  step([&] {
    const auto netHeld = need(s.document().nets()->item(s.name));
    auto& net = *netHeld;
    net.setSelected(true);
    s.w.属性->setText(net.name());
  });
  fitSheet(s);
}

void logicPin(Search& s) {
  double x = 0;
  double y = 0;
  step([&] {
    const auto pinHeld = need(s.document().pins()->item(s.name));
    auto& pin = *pinHeld;
    pin.setSelected(true);
    s.w.属性->setText(pin.name());
  });
  // Separate from the selection above, so the view still moves if the pin cannot be selected.
  step([&] {
    const auto pinHeld = need(s.document().pins()->item(s.name));
    auto& pin = *pinHeld;
    x = pin.positionX();
    y = pin.positionY();
    ap::requireObject(pin.sheet()).activate();
  });
  setExtentsAt(s, x, y);
}

void logicDecal(Search& s) {
  s.w.List4->addItem(s.name);
  step([&] {
    // Goes through the components of the whole document; unlike a decal click, it pays no heed to
    // the sheet chosen in Combo1.
    const auto parts = s.document().components();
    const int n = parts->count();
    int count = 0;
    for (int k = 1; k <= n; ++k) {
      step([&] {
        const auto partHeld = need(parts->item(k));
        auto& part = *partHeld;
        if (part.pcbDecal() != s.name) return;
        part.setSelected(true);
        ++count;
        s.w.Text1->setText(QString::number(count));
        s.w.List1->addItem(part.name());
      });
    }
  });
  // Outside the step, so the label shows the typed name even when no part uses that decal.
  s.w.属性->setText(s.name);
  fitSheet(s);
}

// These three board cases get the "z  *" command before the search. LayoutPart is left out and
// sends its own "z" with the part's layer when Combo1 says "Only".
bool needsModelessCheck(NameSearchCase c) {
  return c == NameSearchCase::LayoutNet || c == NameSearchCase::LayoutPin ||
         c == NameSearchCase::LayoutDecal;
}

void runCase(Search& s, NameSearchCase c) {
  switch (c) {
    case NameSearchCase::LayoutPart:
      return layoutPart(s);
    case NameSearchCase::LayoutNet:
      return layoutNet(s);
    case NameSearchCase::LayoutPin:
      return layoutPin(s);
    case NameSearchCase::LayoutDecal:
      return layoutDecal(s);
    case NameSearchCase::LogicPart:
      return logicPart(s);
    case NameSearchCase::LogicNet:
      return logicNet(s);
    case NameSearchCase::LogicPin:
      return logicPin(s);
    case NameSearchCase::LogicDecal:
      return logicDecal(s);
    // nameSearch sends this case to searchBoth before it gets here, because a Search holds one
    // program and this case needs two.
    case NameSearchCase::BothParts:
      return;
  }
}

void searchBoth(Decal& w) {
  {
    // The inner block ends this Search, and with it its hold on Layout, before Logic is attached.
    Search board = begin(w, attachRunning(w.context(), PadsProgram::Layout));
    layoutPart(board);
  }
  Search schematic = begin(w, attachRunning(w.context(), PadsProgram::Logic));
  // Selects before showing, the other way round from logicPart, and no zoom macro follows.
  step([&] {
    ap::requireObject(schematic.document().components()->item(schematic.name)).setSelected(true);
  });
  showLogicPart(schematic);
  w.Text3->setText(QString());
}

}  // namespace

void nameSearch(Decal& w, int keyCode) {
  if (keyCode != 13) return;
  w.List1->clear();
  w.List2->clear();
  w.List3->clear();
  w.List4->clear();
  w.Text1->setText(QString());
  const auto c = nameSearchCase(w.Combo2->currentText(), w.Combo3->currentText());
  // A choice of program and kind that has no case ends here, after the lists have been cleared.
  if (!c) return;
  if (*c == NameSearchCase::BothParts) return searchBoth(w);
  // Relies on the order in which NameSearchCase is declared: board cases up to LayoutDecal,
  // schematic ones after it. A new case must be placed accordingly.
  const bool onBoard = *c <= NameSearchCase::LayoutDecal;
  std::shared_ptr<ap::Application> app;
  try {
    app = w.context().desktop.getPads(
        automation::padsClassName(onBoard ? PadsProgram::Layout : PadsProgram::Logic));
    // Sent inside the try, so a program that refuses the command gets the same message as one that
    // is not available.
    if (needsModelessCheck(*c)) app->modelessCmd(QStringLiteral("z  *"));
  } catch (const automation::AutomationError&) {
    w.context().prompts.inform(onBoard ? QStringLiteral("请打开Layout软件")
                                       : QStringLiteral("请打开Logic软件"));
    return;
  }
  Search s = begin(w, app);
  runCase(s, *c);
  // The Search took its own copy of the name in begin, so the box is emptied after the case has
  // run, ready for the next name.
  w.Text3->setText(QString());
}

}  // namespace partwright::padstools
