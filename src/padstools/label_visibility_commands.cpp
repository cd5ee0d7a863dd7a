#include "padstools/label_visibility_commands.h"

#include "padstools/browser_pads.h"

namespace partwright::padstools {

namespace {

const QString kToolTitle = QStringLiteral("PartwrightTool");

// The boxes in their order, each by the item it feeds: the left column the even items, the
// right column the odd ones.
constexpr std::array<int, 8> kItemsInBoxOrder{0, 2, 4, 6, 1, 3, 5, 7};

void refreshView(ap::Document& doc) {
  step([&] { need(doc.activeView())->refresh(); });
}

// The first label of the part whose value is NAME, compared exactly; none when it has none.
std::shared_ptr<ap::Label> firstLabelNamed(ap::Component& part, const QString& name) {
  const auto labels = part.labels();
  const int count = labels->count();
  for (int i = 1; i <= count; ++i) {
    const auto label = labels->item(i);
    if (label && label->value() == name) return label;
  }
  return nullptr;
}

}  // namespace

void writeGateLabels(command::CommandContext& ctx, const GateLabelItems& items) {
  const auto app = attachRunning(ctx, automation::PadsProgram::Logic);
  if (!app) return;
  std::shared_ptr<ap::Document> doc;
  std::vector<std::shared_ptr<ap::PadsObject>> gates;
  step([&] {
    doc = documentOf(app);
    gates = doc->getObjects(ap::ObjectType::Gate, std::nullopt, true)->items();
  });
  if (gates.empty()) {
    ctx.prompts.message({.text = QStringLiteral("没有选择元件"), .title = kToolTitle});
    return;
  }
  int count = 0;
  for (const auto& object : gates) {
    const auto gate = std::dynamic_pointer_cast<ap::Gate>(object);
    for (const int item : kItemsInBoxOrder) {
      step([&] { need(gate)->setVisibility(item, items[static_cast<size_t>(item)]); });
    }
    refreshView(*doc);
    // A gate whose items could not be written is counted all the same.
    ++count;
  }
  ctx.prompts.message(
      {.text = QStringLiteral("修改了%1个Gate-Lable").arg(count), .title = kToolTitle});
}

void setPartLabelDisplay(command::CommandContext& ctx, int display) {
  const QString word = display == 0 ? QStringLiteral("Hide") : QStringLiteral("Show");
  const ui::Answer answer = ctx.prompts.message(
      {.text = QStringLiteral("选择: 是-元件序号%1,\n选择: 否-元件参数%1.").arg(word),
       .title = kToolTitle,
       .buttons = ui::Buttons::YesNo});
  const QString name =
      answer == ui::Answer::Yes ? QStringLiteral("Ref.Des.") : QStringLiteral("Value");
  const auto app = attachRunning(ctx, automation::PadsProgram::Layout);
  if (!app) return;
  std::shared_ptr<ap::Document> doc;
  std::vector<std::shared_ptr<ap::PadsObject>> parts;
  step([&] {
    doc = documentOf(app);
    step([&] { clearSelection(*doc); });
    parts = doc->getObjects(ap::ObjectType::Component, std::nullopt, false)->items();
  });
  for (const auto& object : parts) {
    step([&] {
      if (const auto label = firstLabelNamed(*asComponent(object), name)) {
        label->setDisplay(display);
      }
    });
  }
  if (doc) refreshView(*doc);
  ctx.prompts.inform(QStringLiteral("      okay"));
}

}  // namespace partwright::padstools
