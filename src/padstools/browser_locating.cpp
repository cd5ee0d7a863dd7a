/*
 * Handles clicks on a part name, a working list entry or a value by finding the parts in the
 * chosen program and showing them. The two name lists share locateFromList, which hands the work
 * to handover::locatePart and may then pass the name to the search box for the live lookup.
 * valueClick selects the parts having the clicked value, fills List3 from the resulting selection
 * and adjusts the view. Its candidates are DecalParts if a decal click left them, otherwise the
 * names in List1.
 */
#include "handover/locate_part.h"
#include "handover/part_line.h"
#include "padstools/browser_board_view.h"
#include "padstools/browser_commands.h"
#include "padstools/browser_pads.h"
#include "padstools/browser_rules.h"
#include "padstools/decal_window.h"
#include "padstools/search_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace partwright::padstools {

namespace {

enum class NameList { Parts, Working };

void locateFromList(Decal& w, NameList list) {
  const auto program = browserProgram(w.Combo2->currentText());
  if (!program) {
    w.context().prompts.inform(QStringLiteral("请选择对应软件"));
    return;
  }
  QListWidget* source = list == NameList::Parts ? w.List1 : w.List3;
  if (list == NameList::Parts) {
    // "ok" protects the working list: the filter and a value click in Layout set it, and a decal
    // click takes it away.
    if (w.KeepWorkingList != QStringLiteral("ok")) w.List3->clear();
    w.Text4->setText(QString());
  }
  w.Text1->setText(QStringLiteral("1"));
  const QString text = source->currentItem() ? source->currentItem()->text() : QString();
  // Names from List1 are used as they stand, while a working list row goes through
  // workingEntryName first.
  const QString name = list == NameList::Parts ? text : workingEntryName(text);
  w.属性->setText(QString());
  const handover::LocateResult result =
      handover::locatePart(w.context(), {.program = *program,
                                         .name = name,
                                         .layerShow = w.Combo1->currentText(),
                                         .zoomPercent = w.Text2->text()});
  // Has to be set before the search box below, because liveLookup takes its reference value from
  // this label.
  w.属性->setText(result.partLine);
  // Written last, after the program is released: the live lookup in the other program follows.
  if (result.ranToEnd && w.Check1->isChecked()) w.Text3->setText(name);
}

// The clicked text is a displayed value, so the part's own is put in upper case first: a part with
// 10k matches the row 10K. The kNoValue row matches just the parts without the attribute.
bool valueMatches(ap::Component& part, const QString& value) {
  const auto attribute = handover::valueAttribute(part);
  if (value == handover::kNoValue) return !attribute;
  return attribute && attribute->toUpper() == value;
}

void showMatchedParts(Decal& w, const std::shared_ptr<ap::Application>& app,
                      automation::PadsProgram program, ap::Document& doc,
                      const std::shared_ptr<ap::Collection<ap::PadsObject>>& selected) {
  // Stays -1 when the selection cannot be read. In Logic that takes the same path as no parts or
  // several, the view of the whole sheet.
  int count = -1;
  step([&] { count = ap::requireObject(selected).count(); });
  if (program == automation::PadsProgram::Layout) {
    showSelectionOnBoard(w, app, &doc, selected, count);
    return;
  }
  if (count == 1) {
    step([&] {
      const auto gateHeld = need(asComponent(selected->item(1))->gates()->item(1));
      auto& gate = *gateHeld;
      const double x = gate.positionX();
      const double y = gate.positionY();
      // The gate may lie on another sheet than the one on view, so its sheet is brought up before
      // the extents are set.
      ap::requireObject(gate.sheet()).activate();
      ap::requireObject(doc.activeView()).setExtents(x, y, x, y);
    });
  } else {
    step([&] { ap::requireObject(doc.activeView()).setExtentsToSheet(); });
    step([&] { ap::requireObject(doc.activeView()).refresh(); });
  }
}

}  // namespace

void partNameClick(Decal& w) { locateFromList(w, NameList::Parts); }

void workingListClick(Decal& w) { locateFromList(w, NameList::Working); }

void valueClick(Decal& w) {
  resetSearchBox(w);
  const auto program = browserProgram(w.Combo2->currentText());
  if (!program) {
    w.context().prompts.inform(QStringLiteral("请选择对应软件"));
    return;
  }
  w.List3->clear();
  w.属性->setText(QString());
  // Lets the user click names in List1 afterwards without losing the matches listed in List3. In
  // Logic the flag keeps whatever it had.
  if (*program == automation::PadsProgram::Layout) w.KeepWorkingList = QStringLiteral("ok");
  const auto app = attachRunning(w.context(), *program);
  if (!app) return;
  const QString value = w.List2->currentItem() ? w.List2->currentItem()->text() : QString();
  w.Text4->setText(value);
  std::shared_ptr<ap::Document> doc;
  step([&] { doc = ap::requireObject(app).activeDocument(); });
  step([&] { clearSelection(ap::requireObject(doc)); });
  int count = 0;
  // Counts a part after selecting it, so one that cannot be selected is left out of Text1.
  const auto test = [&](ap::Component& part) {
    if (!valueMatches(part, value)) return;
    part.setSelected(true);
    ++count;
    w.Text1->setText(QString::number(count));
  };
  if (w.DecalParts) {
    int n = 0;
    step([&] { n = w.DecalParts->count(); });
    for (int k = 1; k <= n; ++k) step([&] { test(*asComponent(w.DecalParts->item(k))); });
  } else {
    for (int i = 0; i < w.List1->count(); ++i) {
      const QString name = w.List1->item(i)->text();
      // Runs in a step per name, so a part no longer in the design is passed over and the others
      // are still tested.
      step([&] { test(ap::requireObject(ap::requireObject(doc).components()->item(name))); });
    }
  }
  std::shared_ptr<ap::Collection<ap::PadsObject>> selected;
  step([&] { selected = selectedComponents(ap::requireObject(doc)); });
  // List3 is filled from what the program reports as selected, not from the matches counted above,
  // so it shows what is really highlighted.
  step([&] {
    const int n = ap::requireObject(selected).count();
    for (int k = 1; k <= n; ++k) {
      step([&] { w.List3->addItem(ap::requireObject(selected->item(k)).name()); });
    }
  });
  // Without a document there is no view to adjust; the steps above have then selected nothing.
  if (doc) showMatchedParts(w, app, *program, *doc, selected);
}

}  // namespace partwright::padstools
