#include "padstools/browser_pads.h"
#include "padstools/label_alignment_placement.h"
#include "padstools/label_visibility_commands.h"
#include "padstools/scoped_display_unit.h"

namespace partwright::padstools {

namespace {

const QString kToolTitle = QStringLiteral("PartwrightTool");

struct PartFacts {
  bool top = true;
  double orientation = 0;
  int pinCount = 0;
  bool known = false;  // side, orientation and pin count all read
};

PartFacts factsOf(ap::Component& part) {
  PartFacts facts;
  facts.known = step([&] {
    facts.top = part.layer() == 1;
    facts.orientation = part.orientation();
    facts.pinCount = part.pins()->count();
  });
  return facts;
}

// Whether the first and last pins share a coordinate; none when a pin cannot be read.
std::optional<bool> pinsShare(ap::Component& part, bool x) {
  std::optional<bool> result;
  step([&] {
    const auto pins = part.pins();
    const auto first = need(pins->item(1));
    const auto last = need(pins->item(pins->count()));
    result = x ? last->positionX() == first->positionX() : last->positionY() == first->positionY();
  });
  return result;
}

// Centres the label on the part; false when the part has no label of that name. A part without
// any label sets NO_LABELS.
bool alignLabel(ap::Component& part, const QString& name, bool& noLabels) {
  const auto labels = part.labels();
  const int count = labels->count();
  if (count <= 0) {
    noLabels = true;
    return false;
  }
  std::shared_ptr<ap::Label> label;
  for (int i = 1; i <= count && !label; ++i) {
    const auto candidate = labels->item(i);
    if (candidate && candidate->value() == name) label = candidate;
  }
  if (!label) return false;
  step([&] { part.setSelected(true); });
  step([&] { label->setRightReading(0); });
  step([&] { label->setHorzJustification(1); });
  step([&] { label->setVertJustification(1); });
  const PartFacts facts = factsOf(part);
  // A fact that cannot be read lets the table's first test hold, as the step goes on inside it.
  const LabelOffset offset =
      facts.known ? labelOffset(facts.top, facts.orientation, facts.pinCount) : LabelOffset{1, -4};
  step([&] { label->setPositionX(part.centerX() + offset.dx); });
  step([&] { label->setPositionY(part.centerY() + offset.dy); });
  step([&] {
    label->setOrientation(labelOrientation(pinsShare(part, true), pinsShare(part, false), facts.top,
                                           facts.orientation));
  });
  return true;
}

}  // namespace

void alignPartLabels(command::CommandContext& ctx) {
  const auto app = attachRunning(ctx, automation::PadsProgram::Layout);
  if (!app) return;
  std::shared_ptr<ap::Document> doc;
  std::vector<std::shared_ptr<ap::PadsObject>> parts;
  step([&] {
    doc = documentOf(app);
    parts = selectedComponents(*doc)->items();
  });
  if (parts.empty()) {
    ctx.prompts.message({.text = QStringLiteral("没有选择元件"), .title = kToolTitle});
    return;
  }
  step([&] { clearSelection(*doc); });
  int adjusted = 0;
  bool noLabels = false;
  QString name;
  {
    // Offsets are in mils whatever the board's unit; the unit is back before the report.
    const ScopedDisplayUnit mils(doc, static_cast<int>(ap::DisplayUnit::Mil));
    const ui::Answer answer = ctx.prompts.message(
        {.text = QStringLiteral("选择:是-所选中的元件序号居中,\n选择:否-所选中的元件参数居中."),
         .title = kToolTitle,
         .buttons = ui::Buttons::YesNo});
    name = answer == ui::Answer::Yes ? QStringLiteral("Ref.Des.") : QStringLiteral("Value");
    for (const auto& object : parts) {
      step([&] {
        if (alignLabel(*asComponent(object), name, noLabels)) ++adjusted;
      });
    }
  }
  step([&] { need(doc->activeView())->refresh(); });
  const QString text =
      adjusted == 0 && noLabels
          ? QStringLiteral("  No Parts Changed .")
          : QStringLiteral("PCB调整了%1个元件 %2 的位置!!!").arg(adjusted).arg(name);
  ctx.prompts.message({.text = text, .title = kToolTitle});
}

}  // namespace partwright::padstools
