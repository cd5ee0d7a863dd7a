/*
 * Looks up the name in the search box in the program the user is not working in, and colours the
 * box by how the values compare. With Combo2 on Logic the part is sought on the board, with Layout
 * in the schematic; either way it is selected and zoomed to there. liveLookup then compares the
 * value found with the reference taken from the 属性 label, so that label must be filled before the
 * search box changes.
 */
#include "handover/layout_zoom.h"
#include "handover/part_line.h"
#include "handover/run_logic_macro.h"
#include "padstools/browser_commands.h"
#include "padstools/browser_pads.h"
#include "padstools/browser_rules.h"
#include "padstools/decal_window.h"
#include "padstools/search_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace partwright::padstools {

namespace {

const QColor kNotFoundColour(255, 255, 128);
const QColor kMismatchColour(255, 0, 0);
// Stands for a part that was found but whose value could not be read; liveLookup then leaves the
// colour as it is.
const QString kNothingToCompare = QStringLiteral("  nc  ");

void colourSearchBox(Decal& w, const QColor& colour) {
  QPalette palette = w.Text3->palette();
  palette.setColor(QPalette::Base, colour);
  w.Text3->setPalette(palette);
}

// Steps in PADS Layout; the value found, or none when the board lacks the part.
std::optional<QString> lookUpOnBoard(Decal& w, const QString& name) {
  const auto app = attachRunning(w.context(), automation::PadsProgram::Layout);
  std::shared_ptr<ap::Document> doc;
  step([&] { doc = ap::requireObject(app).activeDocument(); });
  step([&] { clearSelection(ap::requireObject(doc)); });
  std::shared_ptr<ap::Component> part;
  // False if the part is missing or cannot be selected. A null app or document also fails in here,
  // so both can be dereferenced after the return below.
  const bool found = step([&] {
    part = ap::requireObject(doc).components()->item(name);
    ap::requireObject(part).setSelected(true);
  });
  if (!found) return std::nullopt;
  QString value = kNothingToCompare;
  step([&] { value = handover::displayValue(handover::valueAttribute(*part)); });
  int layer = 0;
  step([&] {
    layer = part->layer();
    if (w.Combo1->currentText() == QStringLiteral("Only")) {
      app->modelessCmd(QStringLiteral("z ") + QString::number(layer));
    }
  });
  step([&] { doc->setActiveLayer(layer); });
  handover::layoutZoom(*doc, handover::LayoutZoomSteps::FitAndScale, w.Text2->text());
  return value;
}

// Steps in PADS Logic, as on the board.
std::optional<QString> lookUpInSchematic(Decal& w, const QString& name) {
  const auto app = attachRunning(w.context(), automation::PadsProgram::Logic);
  std::shared_ptr<ap::Document> doc;
  step([&] { doc = ap::requireObject(app).activeDocument(); });
  step([&] { clearSelection(ap::requireObject(doc)); });
  std::shared_ptr<ap::Component> part;
  step([&] { part = ap::requireObject(doc).components()->item(name); });
  // Here the lookup alone decides whether the part was found; selecting it comes later and may
  // fail without changing the answer. With no app or document the part stays null too, so this
  // return also guards the dereferences below.
  if (!part) return std::nullopt;
  QString value = kNothingToCompare;
  step([&] { value = handover::displayValue(handover::valueAttribute(*part)); });
  double x = 0;
  double y = 0;
  step([&] {
    const auto gateHeld = need(part->gates()->item(1));
    auto& gate = *gateHeld;
    ap::requireObject(gate.sheet()).activate();
    x = gate.positionX();
    y = gate.positionY();
  });
  step([&] { ap::requireObject(doc->activeView()).setExtents(x, y, x, y); });
  // Has to come before the zoom macro, which is given no part name.
  step([&] { part->setSelected(true); });
  handover::runLogicMacro(*app, w.context().prompts, handover::logicZoomMacro());
  return value;
}

}  // namespace

void liveLookup(Decal& w) {
  if (!w.Check1->isChecked()) return;
  const QString tool = w.Combo2->currentText();
  const QString name = w.Text3->text();
  std::optional<QString> value;
  if (tool == QStringLiteral("Logic")) {
    value = lookUpOnBoard(w, name);
  } else if (tool == QStringLiteral("Layout")) {
    value = lookUpInSchematic(w, name);
  } else {
    return;
  }
  if (!value) {
    colourSearchBox(w, kNotFoundColour);
    return;
  }
  if (*value == kNothingToCompare) return;
  const auto reference = referenceValue(w.属性->text());
  // Without a reference there is nothing to contradict, so it counts as a match. A reference of
  // 10K against 22K found turns the box red.
  if (!reference || *reference == *value) {
    colourSearchBox(w, QApplication::palette().color(QPalette::Base));
  } else {
    colourSearchBox(w, kMismatchColour);
  }
}

}  // namespace partwright::padstools
