/*
 * Fills the browser's lists from the open design and moves names between the part list and the
 * working list. Loading puts the decals in List4; a click on a decal, or the filter, then fills
 * List1 with part names and List2 with their values through PartLister. Two pieces of window state
 * steer later clicks: DecalParts holds the parts a value click searches, and KeepWorkingList
 * decides whether a click in List1 empties List3. Most program calls run inside step, so that one
 * failure does not stop the rest, while loading lets failures through to its caller.
 */
#include "automation/desktop.h"
#include "handover/part_line.h"
#include "padstools/browser_board_view.h"
#include "padstools/browser_commands.h"
#include "padstools/browser_pads.h"
#include "padstools/browser_rules.h"
#include "padstools/decal_window.h"
#include "padstools/part_listing.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <QSet>

namespace partwright::padstools {

namespace {

const QString kBusyText = QStringLiteral("Loading Date,Please Wait!!!");

void emptyAllLists(Decal& w) {
  w.List1->clear();
  w.List2->clear();
  w.List3->clear();
  w.List4->clear();
}

// Lists the parts read so far, as the walk goes: names in order, each display value once, the
// count shown after each part.
class PartLister {
 public:
  explicit PartLister(Decal& w) : w_(w) {}
  void add(const QString& name, const std::optional<QString>& value) {
    w_.List1->addItem(name);
    const QString display = handover::displayValue(value);
    // Keyed on the displayed text, so parts that display alike share one row: R1 and R2 with 10K
    // and C1 with 1UF give three names, two values and a count of 3.
    if (!values_.contains(display)) {
      values_.insert(display);
      w_.List2->addItem(display);
    }
    ++count_;
    w_.Text1->setText(QString::number(count_));
  }

 private:
  Decal& w_;
  // Starts empty with each lister and knows nothing of rows already in List2, so callers clear the
  // lists before they create one.
  QSet<QString> values_;
  int count_ = 0;
};

void listComponent(PartLister& lister, ap::Component& part) {
  const QString name = part.name();
  lister.add(name, handover::valueAttribute(part));
}

}  // namespace

// Clears nothing itself and starts with an empty set of seen decals, so calling it again without
// emptying List4 lists the same decals twice. Text1 gets the number of parts, not of decals: five
// parts sharing two decals give two rows and "5".
void loading(Decal& w) {
  const auto program = browserProgram(w.Combo2->currentText());
  if (!program) {
    w.context().prompts.inform(QStringLiteral("请选择对应软件"));
    return;
  }
  const auto app = w.context().desktop.getPads(automation::padsClassName(*program));
  app->setStatusBarText(kBusyText);
  const auto docHeld = documentOf(app);
  auto& doc = *docHeld;
  QSet<QString> seen;
  const auto addDecal = [&](const QString& decal) {
    if (seen.contains(decal)) return;
    seen.insert(decal);
    w.List4->addItem(decal);
  };
  int count = 0;
  if (*program == automation::PadsProgram::Layout) {
    clearSelection(doc);
    const auto parts = doc.getObjects(ap::ObjectType::Component, std::nullopt, false);
    count = parts->count();
    for (int k = 1; k <= count; ++k) addDecal(asComponent(parts->item(k))->decal());
  } else {
    std::shared_ptr<ap::Collection<ap::Component>> sheetParts;
    std::shared_ptr<ap::Collection<ap::PadsObject>> allParts;
    // "All" takes the components of the whole document; any other text in Combo1 is used as a
    // sheet name.
    if (w.Combo1->currentText() == QStringLiteral("All")) {
      clearSelection(doc);
      allParts = doc.getObjects(ap::ObjectType::Component, std::nullopt, false);
      count = allParts->count();
      for (int k = 1; k <= count; ++k) addDecal(asComponent(allParts->item(k))->pcbDecal());
    } else {
      // Looked up before the selection is cleared, so a sheet that cannot be found ends the
      // loading with the user's selection untouched.
      sheetParts = ap::requireObject(doc.sheets()->item(w.Combo1->currentText())).components();
      clearSelection(doc);
      count = sheetParts->count();
      for (int k = 1; k <= count; ++k) addDecal(ap::requireObject(sheetParts->item(k)).pcbDecal());
    }
  }
  w.Text1->setText(QString::number(count));
}

void loadingCommand(Decal& w) {
  // Emptied up front, so a load that fails early leaves blank lists rather than those of the
  // previous design.
  emptyAllLists(w);
  w.Text1->setText(QString());
  w.Text4->setText(QString());
  w.属性->setText(QString());
  resetSearchBox(w);
  // "loading" ends at its first failing step; the command passes the failure over silently.
  step([&] { loading(w); });
}

namespace {

// Finds the parts by selecting the decal itself and reading back which components are then
// selected, unlike the schematic version, which compares the decal of each part.
void decalClickOnBoard(Decal& w, const QString& decal) {
  const auto app = attachRunning(w.context(), automation::PadsProgram::Layout);
  if (!app) return;
  std::shared_ptr<ap::Document> doc;
  step([&] { doc = ap::requireObject(app).activeDocument(); });
  step([&] { clearSelection(ap::requireObject(doc)); });
  step([&] { ap::requireObject(ap::requireObject(doc).decals()->item(decal)).setSelected(true); });
  std::shared_ptr<ap::Collection<ap::PadsObject>> selected;
  step([&] { selected = selectedComponents(ap::requireObject(doc)); });
  // Keeps -1 if the count cannot be read; showSelectionOnBoard expects that, and the listing loop
  // below then runs zero times.
  int count = -1;
  step([&] { count = ap::requireObject(selected).count(); });
  showSelectionOnBoard(w, app, doc.get(), selected, count);
  // Kept for valueClick, which searches these parts instead of the names in List1. It is assigned
  // even when null, so a failed click does not leave the parts of the previous decal behind.
  w.DecalParts = selected;
  if (!selected) return;
  PartLister lister(w);
  for (int k = 1; k <= count; ++k) {
    step([&] { listComponent(lister, *asComponent(selected->item(k))); });
  }
}

// Walks the components of the chosen sheet, or of the whole document for "All", and selects those
// whose decal has exactly the clicked name. What is selected afterwards becomes DecalParts.
void decalClickInSchematic(Decal& w, const QString& decal) {
  const auto app = attachRunning(w.context(), automation::PadsProgram::Logic);
  if (!app) return;
  std::shared_ptr<ap::Document> doc;
  step([&] { doc = ap::requireObject(app).activeDocument(); });
  step([&] { clearSelection(ap::requireObject(doc)); });
  step([&] {
    const auto dHeld = need(doc);
    auto& d = *dHeld;
    const QString sheet = w.Combo1->currentText();
    const auto parts = sheet == QStringLiteral("All")
                           ? d.components()
                           : ap::requireObject(d.sheets()->item(sheet)).components();
    PartLister lister(w);
    const int count = parts->count();
    for (int k = 1; k <= count; ++k) {
      // A step of its own inside the outer one: a part that cannot be read is skipped and the walk
      // goes on.
      step([&] {
        const auto partHeld = need(parts->item(k));
        auto& part = *partHeld;
        if (part.pcbDecal() != decal) return;
        // Comes before the listing, so a part that refuses selection is not listed either.
        part.setSelected(true);
        listComponent(lister, part);
      });
    }
  });
  std::shared_ptr<ap::Collection<ap::PadsObject>> selected;
  step([&] { selected = selectedComponents(ap::requireObject(doc)); });
  w.DecalParts = selected;
  int count = -1;
  step([&] { count = ap::requireObject(selected).count(); });
  // A single part is shown on its own sheet at its first gate. No part, several parts or an
  // unreadable count (-1) show the whole sheet instead.
  if (count == 1) {
    step([&] {
      const auto gate = asComponent(selected->item(1))->gates()->item(1);
      const auto gHeld = need(gate);
      auto& g = *gHeld;
      const double x = g.positionX();
      const double y = g.positionY();
      ap::requireObject(g.sheet()).activate();
      // Both corners are the same point, so a gate at 3, 4 gives the extents 3, 4, 3, 4.
      ap::requireObject(ap::requireObject(doc).activeView()).setExtents(x, y, x, y);
    });
  } else {
    step([&] { ap::requireObject(ap::requireObject(doc).activeView()).setExtentsToSheet(); });
    step([&] { ap::requireObject(ap::requireObject(doc).activeView()).refresh(); });
  }
}

}  // namespace

void decalClick(Decal& w) {
  w.List1->clear();
  w.List2->clear();
  w.List3->clear();
  w.Text4->setText(QString());
  w.属性->setText(QString());
  resetSearchBox(w);
  // Without "ok" in here, the next click on a name in List1 empties the working list;
  // filterCommand and a value click in Layout set it to keep that list.
  w.KeepWorkingList.clear();
  const QString decal = w.List4->currentItem() ? w.List4->currentItem()->text() : QString();
  const auto program = browserProgram(w.Combo2->currentText());
  if (!program) {
    w.context().prompts.inform(QStringLiteral("请选择对应软件"));
  } else if (*program == automation::PadsProgram::Layout) {
    decalClickOnBoard(w, decal);
  } else {
    decalClickInSchematic(w, decal);
  }
}

void filterCommand(Decal& w) {
  emptyAllLists(w);
  w.Text1->setText(QString());
  w.Text4->setText(QString());
  w.属性->setText(QString());
  resetSearchBox(w);
  w.KeepWorkingList = QStringLiteral("ok");
  // Dropped so that a value click after filtering goes by the names in List1, not by the parts of
  // an earlier decal click.
  w.DecalParts.reset();
  // Cancelling gives the same empty keyword as an empty answer, and the command carries on with
  // it.
  const QString keyword =
      w.context()
          .prompts.input({.prompt = QStringLiteral("请输入筛选元件序号关键字\n默认为全选.")})
          .value_or(QString());
  const auto program = browserProgram(w.Combo2->currentText());
  if (!program) {
    w.context().prompts.inform(QStringLiteral("请选择对应软件"));
    return;
  }
  const auto app = attachRunning(w.context(), *program);
  if (!app) return;
  std::shared_ptr<ap::Document> doc;
  step([&] { doc = ap::requireObject(app).activeDocument(); });
  step([&] { app->setStatusBarText(kBusyText); });
  step([&] { clearSelection(ap::requireObject(doc)); });
  std::shared_ptr<ap::Collection<ap::PadsObject>> candidates;
  step([&] {
    // In Layout the pattern already narrows what the program returns; Logic is asked for every
    // component. Names from both still have to pass filterMatches below.
    const std::optional<QString> pattern =
        *program == automation::PadsProgram::Layout
            ? std::optional<QString>(layoutFilterPattern(keyword))
            : std::nullopt;
    candidates = ap::requireObject(doc).getObjects(ap::ObjectType::Component, pattern, false);
  });
  if (!candidates) return;
  PartLister lister(w);
  int count = 0;
  step([&] { count = candidates->count(); });
  for (int k = 1; k <= count; ++k) {
    step([&] {
      const auto partHeld = asComponent(candidates->item(k));
      auto& part = *partHeld;
      if (filterMatches(part.name(), keyword)) listComponent(lister, part);
    });
  }
}

void addToWorkingList(Decal& w) {
  resetSearchBox(w);
  // The working list is rebuilt from the rows selected now, not added to.
  w.List3->clear();
  if (w.List1->count() == 0) {
    w.context().prompts.inform(QStringLiteral("     没有元件."));
    return;
  }
  int count = 0;
  for (int i = 0; i < w.List1->count(); ++i) {
    if (!w.List1->item(i)->isSelected()) continue;
    w.List3->addItem(w.List1->item(i)->text());
    ++count;
    w.Text1->setText(QString::number(count));
  }
  if (count == 0) w.context().prompts.inform(QStringLiteral("  没有选择元件."));
}

void removeFromWorkingList(Decal& w) {
  resetSearchBox(w);
  if (w.List3->count() == 0) {
    w.context().prompts.inform(QStringLiteral("     没有元件."));
    return;
  }
  int count = 0;
  // Runs from the last row up, because removing a row shifts those below it. With rows 1 and 2
  // selected, taking 2 first leaves row 1 where it was.
  for (int i = w.List3->count() - 1; i >= 0; --i) {
    if (!w.List3->item(i)->isSelected()) continue;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete w.List3->takeItem(i);
    ++count;
  }
  w.Text1->setText(QString::number(w.List3->count()));
  if (count == 0) w.context().prompts.inform(QStringLiteral("  没有选择元件."));
}

}  // namespace partwright::padstools
