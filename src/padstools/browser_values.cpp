/*
 * Writes part values into the running PADS programs, either one typed value for the parts in the
 * working list or a whole design's values into the other program. A sync reads the source into
 * name and value pairs, shows them in List3, then looks each name up in the destination and
 * replaces the list with what was left over. Document and part calls run inside step, so one
 * failing part does not end the command.
 */
#include "handover/part_line.h"
#include "handover/write_value_attribute.h"
#include "padstools/browser_commands.h"
#include "padstools/browser_pads.h"
#include "padstools/browser_rules.h"
#include "padstools/decal_window.h"
#include "padstools/sync_pairs.h"
#include "padstools/visible_again.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace partwright::padstools {

using automation::PadsProgram;

void editValues(Decal& w) {
  const auto program = browserProgram(w.Combo2->currentText());
  if (!program) {
    w.context().prompts.inform(QStringLiteral("请选择对应软件"));
    return;
  }
  const auto app = attachRunning(w.context(), *program);
  std::shared_ptr<ap::Document> doc;
  // A program that is not running leaves doc null; the steps below then fail one by one instead of
  // ending the command.
  step([&] { doc = ap::requireObject(app).activeDocument(); });
  step([&] { clearSelection(ap::requireObject(doc)); });
  const QString value = w.Text4->text();
  const int entries = w.List3->count();
  if (entries == 0) return;
  int count = 0;
  for (int i = 0; i < entries; ++i) {
    const QString name = w.List3->item(i)->text();
    // Declared anew for each entry, so a failed lookup leaves it null and cannot write to the part
    // before it.
    std::shared_ptr<ap::Component> part;
    step([&] { part = ap::requireObject(doc).components()->item(name); });
    step([&] { ap::requireObject(part).setSelected(true); });
    step([&] { handover::writeValueAttribute(ap::requireObject(part), value); });
    ++count;
  }
  w.context().prompts.inform(QString::number(count) + QStringLiteral("个元件属性修改为") + value);
}

namespace {

// Reads every source part as a (name, value) pair, the source's selection cleared first.
std::vector<SyncPair> readSource(const std::shared_ptr<ap::Application>& source) {
  std::vector<SyncPair> pairs;
  std::shared_ptr<ap::Document> doc;
  step([&] { doc = ap::requireObject(source).activeDocument(); });
  step([&] { clearSelection(ap::requireObject(doc)); });
  step([&] {
    const auto parts =
        ap::requireObject(doc).getObjects(ap::ObjectType::Component, std::nullopt, false);
    const int n = parts->count();
    for (int k = 1; k <= n; ++k) {
      // A step per part, inside the one for the whole read: a part that fails is dropped and the
      // loop goes on.
      step([&] {
        const auto partHeld = asComponent(parts->item(k));
        auto& part = *partHeld;
        // A part without a value still makes a pair, with empty text, so its namesake is found and
        // handed an empty value.
        pairs.push_back({part.name(), handover::valueAttribute(part).value_or(QString())});
      });
    }
  });
  return pairs;
}

// Writes each source value into the destination part of the same name, with the destination's
// window hidden meanwhile; the working list keeps the pairs the destination lacks, and the name
// list the destination's parts no source part named. None when there was nothing to copy.
std::optional<int> copyValues(Decal& w, const std::shared_ptr<ap::Application>& destination,
                              const std::vector<SyncPair>& pairs) {
  const VisibleAgain shownAtTheEnd(destination);
  std::shared_ptr<ap::Document> doc;
  step([&] { doc = ap::requireObject(destination).activeDocument(); });
  // Selects the destination's parts so that each match can be deselected: with R1, R2 and C1 there
  // and R1 and C1 in the source, R2 stays selected and lands in List1.
  step(
      [&] { ap::requireObject(doc).selectObjects(ap::ObjectType::Component, std::nullopt, true); });
  if (pairs.empty()) return std::nullopt;

  std::vector<bool> matched(pairs.size(), false);
  int synced = 0;
  // Last entry first, as the count box counts down the entries still to visit.
  for (size_t i = pairs.size(); i-- > 0;) {
    std::shared_ptr<ap::Component> part;
    const bool found = step([&] {
      part = ap::requireObject(doc).components()->item(pairs[i].name);
      ap::requireObject(part).setSelected(false);
    });
    if (!found) continue;
    // part is not null here, since found needs requireObject to pass. For a name paired twice, the
    // earlier pair is written last and its value stays.
    step([&] { handover::writeValueAttribute(*part, pairs[i].value); });
    matched[i] = true;
    ++synced;
    // Five pairs with one missing count down 4, 3, 2, 1 and stop at 1, the number left over.
    w.Text1->setText(QString::number(static_cast<int>(pairs.size()) - synced));
  }
  w.List3->clear();
  for (const SyncPair& left : unmatchedPairs(pairs, matched)) {
    w.List3->addItem(syncEntryText(left.name, left.value));
  }

  step([&] {
    const auto left = selectedComponents(ap::requireObject(doc));
    const int n = left->count();
    if (n > 0) w.KeepWorkingList = QStringLiteral("ok");
    for (int k = 1; k <= n; ++k) {
      step([&] { w.List1->addItem(ap::requireObject(left->item(k)).name()); });
    }
  });
  return synced;
}

}  // namespace

void syncValues(Decal& w) {
  // Cleared before the program and the question are settled, so answering No leaves the lists
  // empty.
  w.List1->clear();
  w.List2->clear();
  w.List3->clear();
  w.List4->clear();
  w.Text1->setText(QString());
  w.Text4->setText(QString());
  w.属性->setText(QString());
  resetSearchBox(w);
  const auto program = browserProgram(w.Combo2->currentText());
  if (!program) {
    w.context().prompts.inform(QStringLiteral("请选择对应软件"));
    return;
  }
  // The chosen program is the source: "Layout" reads the board and writes to Logic, "Logic" the
  // reverse.
  const bool fromBoard = *program == PadsProgram::Layout;
  const ui::Answer answer = w.context().prompts.message(
      {.text = fromBoard ? QStringLiteral("是否将PCB中元件参数同步到SCH中？")
                         : QStringLiteral("是否将SCH中元件参数同步到PCB中？"),
       .buttons = ui::Buttons::YesNo});
  if (answer != ui::Answer::Yes) return;

  const std::vector<SyncPair> pairs =
      readSource(attachRunning(w.context(), fromBoard ? PadsProgram::Layout : PadsProgram::Logic));
  for (size_t i = 0; i < pairs.size(); ++i) {
    w.List3->addItem(syncEntryText(pairs[i].name, pairs[i].value));
    w.Text1->setText(QString::number(i + 1));
  }

  const std::optional<int> synced = copyValues(
      w, attachRunning(w.context(), fromBoard ? PadsProgram::Logic : PadsProgram::Layout), pairs);
  if (!synced) return;
  w.context().prompts.inform(QStringLiteral("同步了") + QString::number(*synced) +
                             QStringLiteral("个元件属性"));
}

}  // namespace partwright::padstools
