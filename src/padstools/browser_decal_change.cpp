/*
 * Swaps the decal of the schematic parts that match one selected sample part. changeDecal asks for
 * the decal name, turns it into a macro and attaches to PADS Logic; changeLikeParts then takes the
 * sample, writes the macro file and walks the components, running the macro once per match. The
 * sample has to be taken before the walk, because the walk clears the selection it comes from.
 */
#include "automation/desktop.h"
#include "handover/part_line.h"
#include "handover/run_logic_macro.h"
#include "padstools/browser_commands.h"
#include "padstools/browser_pads.h"
#include "padstools/browser_rules.h"
#include "padstools/decal_window.h"

#include <QLineEdit>
#include <QListWidget>

namespace partwright::padstools {

namespace {

const QString kToolTitle = QStringLiteral("PartwrightTool");

struct Sample {
  QString decal;
  std::optional<QString> value;
};

// Decal and value must both agree, and a missing value counts as a value of its own: a sample
// without one matches just the parts that lack one too. The comparison is case-sensitive, so 10K
// does not match 10k.
bool isLike(ap::Component& part, const Sample& sample) {
  if (part.pcbDecal() != sample.decal) return false;
  const auto value = handover::valueAttribute(part);
  if (!sample.value) return !value;
  return value && *value == *sample.value;
}

// The one selected part; a message and none when there is no part or more than one.
std::optional<Sample> takeSample(Decal& w, ap::Document& doc) {
  // Stays 0 when the selection cannot be read, so a failed read gives the same message as an empty
  // selection.
  int count = 0;
  std::shared_ptr<ap::Collection<ap::PadsObject>> selected;
  step([&] {
    selected = selectedComponents(doc);
    count = selected->count();
  });
  if (count == 0) {
    w.context().prompts.message({.text = QStringLiteral("没有选择元件"), .title = kToolTitle});
    return std::nullopt;
  }
  if (count > 1) {
    w.context().prompts.message(
        {.text = QStringLiteral("请选择一个取样元件"), .title = kToolTitle});
    return std::nullopt;
  }
  Sample sample;
  step([&] { clearSelection(doc); });
  step([&] {
    const auto partHeld = asComponent(selected->item(1));
    auto& part = *partHeld;
    sample.decal = part.pcbDecal();
    sample.value = handover::valueAttribute(part);
  });
  return sample;
}

// Runs the macro once for every part like the sample; the macro file goes with the function.
bool changeLikeParts(Decal& w, ap::Application& app, ap::Document& doc, const QStringList& macro) {
  const auto sample = takeSample(w, doc);
  if (!sample) return false;
  // Optional because it is built inside a step: if that fails it stays empty, and the message
  // below goes out without a path.
  std::optional<handover::LogicMacroFile> file;
  step([&] { file.emplace(app); });
  if (!file || !file->write(macro)) {
    w.context().prompts.inform(QStringLiteral("无法写入宏文件 ") +
                               (file ? file->path() : QString()));
    return false;
  }
  int count = 0;
  std::shared_ptr<ap::Collection<ap::Component>> parts;
  step([&] { parts = doc.components(); });
  int n = 0;
  step([&] { n = ap::requireObject(parts).count(); });
  for (int k = 1; k <= n; ++k) {
    // The macro is built from the decal name alone, so the selection tells it which part to
    // change; the previous part must be dropped first.
    step([&] { clearSelection(doc); });
    step([&] {
      const auto partHeld = need(parts->item(k));
      auto& part = *partHeld;
      if (!isLike(part, *sample)) return;
      step([&] { part.setSelected(true); });
      w.hooks().pause(500);
      step([&] { file->run(); });
      w.hooks().pause(500);
      w.List3->addItem(part.name());
      ++count;
      w.Text1->setText(QString::number(count));
    });
  }
  return true;
}

}  // namespace

void changeDecal(Decal& w) {
  w.List3->clear();
  w.Text1->setText(QString());
  // Cancelling and an empty answer both end the command here, with List3 and Text1 already
  // cleared.
  const QString decal =
      w.context()
          .prompts.input({.prompt = QStringLiteral("指定元件封装:\n设计中必须要有此封装。")})
          .value_or(QString());
  if (decal.isEmpty()) return;
  const auto macro = decalChangeMacro(decal);
  if (!macro) {
    w.context().prompts.inform(QStringLiteral("封装名中不能有换行。"));
    return;
  }
  const auto app = attachRunning(w.context(), automation::PadsProgram::Logic);
  if (!app) return;
  std::shared_ptr<ap::Document> doc;
  step([&] { doc = app->activeDocument(); });
  if (!doc) {
    // No document answers as no selection would.
    w.context().prompts.message({.text = QStringLiteral("没有选择元件"), .title = kToolTitle});
    return;
  }
  if (!changeLikeParts(w, *app, *doc, *macro)) return;
  w.context().prompts.inform(QStringLiteral("     Okay!"));
}

}  // namespace partwright::padstools
