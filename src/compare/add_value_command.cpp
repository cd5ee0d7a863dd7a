/*
 * Copies one attribute of the parts in an open PADS design into their Value. The source text
 * selects a Variant, which carries the class name, the attribute and the messages through the
 * later steps: confirm, attach, fill, report. Each early exit tells the user why, except when the
 * user declines.
 */
#include "compare/add_value_command.h"

#include "automation/class_names.h"
#include "automation/desktop.h"
#include "automation/pads/application.h"
#include "automation/pads/component.h"
#include "automation/pads/document.h"
#include "command/running_pads_document.h"
#include "compare/step_failure.h"
#include "handover/write_value_attribute.h"

#include <optional>

namespace partwright::compare {

namespace {

struct Variant {
  QString className;
  QString sourceAttribute;
  QString firstLine;
  QString notRunning;
  QString done;
};

// Layout is tested first, so a source with both words counts as Layout. The test is
// case-sensitive: "layout" selects nothing.
std::optional<Variant> chooseVariant(const QString& source) {
  if (source.contains(QLatin1String("Layout"))) {
    return Variant{automation::powerpcbClassName(), QStringLiteral("Comment"),
                   QStringLiteral("如果元件Comment属性为空白,"), QStringLiteral("请打开Layout软件"),
                   QStringLiteral("PCB文档元件属性修改完毕")};
  }
  if (source.contains(QLatin1String("Logic"))) {
    // "Part_Type" with its underscore, whatever the settings name.
    return Variant{automation::padsLogicClassName(), QStringLiteral("Part_Type"),
                   QStringLiteral("如果元件Part_Type属性为空白,"),
                   QStringLiteral("请打开Logic软件"), QStringLiteral("SCH文档元件属性修改完毕")};
  }
  return std::nullopt;
}

std::shared_ptr<automation::pads::Document> attachDesign(command::CommandContext& ctx,
                                                         const Variant& variant) {
  return command::runningPadsDocument(ctx.desktop, variant.className);
}

void fillValues(automation::pads::Document& document, const Variant& variant) {
  const auto components = reportingStep(QStringLiteral("读取设计中的元件"),
                                        [&] { return document.components()->items(); });
  // The name is read in a step of its own because the next step's label contains it.
  for (const auto& part : components) {
    const QString name =
        reportingStep(QStringLiteral("读取元件名称"), [&] { return part->name(); });
    reportingStep(QStringLiteral("修改元件%1的属性Value").arg(name), [&] {
      const auto source = part->attributes()->item(variant.sourceAttribute);
      // A part without the source attribute passes an empty text on to writeValueAttribute; it is
      // not skipped.
      const QString value = source ? source->value() : QString();
      // The part is looked up again by name, and that result is selected and written; a name that
      // finds nothing is passed over.
      const auto found = document.components()->item(name);
      if (!found) return;
      found->setSelected(true);
      handover::writeValueAttribute(*found, value);
    });
  }
}

}  // namespace

void addValueCommand(command::CommandContext& ctx, handover::ToolState& tool) {
  const std::optional<Variant> variant = chooseVariant(tool.source);
  if (!variant) {
    ctx.prompts.inform(QStringLiteral("请选择Logic或者Layout软件！"));
    return;
  }
  const ui::Answer answer = ctx.prompts.message(
      {.text = variant->firstLine +
               QStringLiteral("\n*******请慎重操作*********\n选择是-继续 ; 选择否-退出."),
       .buttons = ui::Buttons::YesNo});
  // Asked before attaching, so a refusal leaves the PADS program alone.
  if (answer != ui::Answer::Yes) return;
  const auto document = attachDesign(ctx, *variant);
  if (!document) {
    ctx.prompts.inform(variant->notRunning);
    return;
  }
  try {
    fillValues(*document, *variant);
  } catch (const StepFailure& failure) {
    // The first StepFailure ends the run without the done message; parts already written are not
    // set back.
    ctx.prompts.inform(failure.message());
    return;
  }
  ctx.prompts.inform(variant->done);
}

}  // namespace partwright::compare
