/*
 * Finds the designators of a BOM line in PADS Layout or PADS Logic, shows a part's centre and
 * writes a new value into the parts. The text of Combo2 is read afresh by each command, and
 * nothing here caches the choice or the connection. List3 supplies the designators, the selected
 * line of ListView1 the value and quantity. Calls to PADS mostly run as separate skippable steps,
 * so their results are held in pointers that start null and are tested before use.
 */
#include "automation/automation_error.h"
#include "automation/desktop.h"
#include "automation/pads/pads.h"
#include "bomeditor/bom_view.h"
#include "bomeditor/bom_view_tab.h"
#include "bomeditor/report_list_view.h"
#include "command/running_pads_document.h"
#include "command/skip_failed_step.h"
#include "handover/locate_part.h"
#include "handover/write_value_attribute.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace partwright::bomeditor {

namespace pads = automation::pads;
using automation::PadsProgram;
using command::skipFailedStep;

namespace {

constexpr int kValueColumn = 2;
constexpr int kQuantityColumn = 4;

// The program Combo2 names, compared exactly; none for any other text.
std::optional<PadsProgram> chosenTool(const BOM_View& view) {
  const QString text = view.Combo2->currentText();
  if (text == QStringLiteral("Layout")) return PadsProgram::Layout;
  if (text == QStringLiteral("Logic")) return PadsProgram::Logic;
  return std::nullopt;
}

QString selectedDesignator(const BOM_View& view) {
  const QListWidgetItem* item = view.List3->currentItem();
  return item ? item->text() : QString();
}

// A designator goes into a PADS Layout command line as one word: a blank or a control
// character would end it and let the rest run as a command of its own.
bool fitsCommandLine(const QString& designator) {
  // An empty text passes, because none_of holds for no characters; showPartCentre has already
  // turned it away.
  return std::none_of(designator.begin(), designator.end(), [](QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control ||
           c.category() == QChar::Other_Format;
  });
}

// Takes 12.5 to 12.500. QString::number writes a decimal point in any locale, which suits the
// command line built from it.
QString threeDecimals(double value) { return QString::number(value, 'f', 3); }

}  // namespace

void toolPick(BOM_View& view) {
  // An empty or unknown pick also shows the button, though showPartCentre acts on Layout alone.
  view.setShownOnTab(view.Command10, view.Combo2->currentText() != QStringLiteral("Logic"));
}

void designatorClick(BOM_View& view) {
  const QString designator = selectedDesignator(view);
  if (designator.isEmpty()) return;
  const std::optional<PadsProgram> tool = chosenTool(view);
  if (!tool) {
    view.context().prompts.inform(QStringLiteral("请选择对应软件"));
  } else {
    view.Label7->clear();
    // The ratio box is read with its blanks, tabs and line feeds left out wherever they stand.
    QString ratio = view.Text1->text();
    // A typed 1 50 is passed on as 150; the box itself keeps its text.
    ratio.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
    const handover::LocateResult result =
        handover::locatePart(view.context(), {.program = *tool,
                                              .name = designator,
                                              .layerShow = {},
                                              .zoomPercent = ratio,
                                              .quiet = true,
                                              .withJumper = true});
    view.Label7->setText(result.partLine);
  }
  // Runs also when no program was chosen, and replaces whatever was typed in Text4 with the line's
  // stored value.
  if (const int line = view.ListView1->selectedIndex()) {
    view.Text4->setText(view.ListView1->text(line, kValueColumn));
  }
}

void showPartCentre(BOM_View& view) {
  const QString designator = selectedDesignator(view);
  if (designator.isEmpty() || view.Combo2->currentText() != QStringLiteral("Layout")) return;
  view.Label7->clear();
  command::CommandContext& ctx = view.context();
  if (!fitsCommandLine(designator)) {
    ctx.prompts.inform(QStringLiteral("位号含有空格或控制字符,无法定位: ") + designator);
    return;
  }
  std::shared_ptr<pads::Application> app;
  try {
    app = ctx.desktop.getPads(automation::padsClassName(PadsProgram::Layout));
  } catch (const automation::AutomationError&) {
    return;
  }
  std::shared_ptr<pads::Document> doc;
  skipFailedStep([&] { doc = app->activeDocument(); });
  if (!doc) return;
  // The old selection goes first, because the view is later fitted to what is selected.
  skipFailedStep([&] { doc->selectObjects(std::nullopt, std::nullopt, false); });
  std::shared_ptr<pads::Component> part;
  skipFailedStep([&] { part = doc->components()->item(designator); });
  // Without the part the view would move to wherever the last coordinates pointed.
  if (!part) {
    ctx.prompts.inform(QStringLiteral("设计中没有元件 ") + designator);
    return;
  }
  QString x;
  QString y;
  // Each coordinate is its own step, so a failure in one doesn't cost the other.
  skipFailedStep([&] { x = threeDecimals(part->centerX()); });
  skipFailedStep([&] { y = threeDecimals(part->centerY()); });
  skipFailedStep([&] {
    view.Label7->setText(part->name() + QStringLiteral("  ") + x + QStringLiteral("  ") + y);
  });
  // Selects the part by its name; the fit to the selection below depends on it.
  skipFailedStep([&] { app->modelessCmd(QStringLiteral("ss ") + designator); });
  std::shared_ptr<pads::View> shown;
  skipFailedStep([&] { shown = doc->activeView(); });
  if (shown) {
    skipFailedStep([&] { shown->setExtentsToSelection(); });
    skipFailedStep([&] { shown->refresh(); });
  }
  // Comes last, so that the fit to the selection doesn't undo the move to the centre.
  skipFailedStep([&] { app->modelessCmd(QStringLiteral("s ") + x + QStringLiteral(" ") + y); });
}

void writeLineValue(BOM_View& view) {
  if (view.Text4->text().isEmpty()) return;
  const std::optional<PadsProgram> tool = chosenTool(view);
  command::CommandContext& ctx = view.context();
  if (!tool) {
    ctx.prompts.inform(QStringLiteral("请选择对应软件"));
    return;
  }
  // A program that does not run leaves every PADS step undone; the list and the message follow.
  const auto doc = command::runningPadsDocument(ctx.desktop, automation::padsClassName(*tool));
  // Cleared once before the loop, since each part found below is added to the selection.
  if (doc) skipFailedStep([&] { doc->selectObjects(std::nullopt, std::nullopt, false); });
  const QString value = view.Text4->text();
  const int count = view.List3->count();
  // With no designators listed the old selection is already gone, but the line stays as it is and
  // no message appears.
  if (count == 0) return;
  for (int i = 0; i < count && doc; ++i) {
    const QString designator = view.List3->item(i)->text();
    std::shared_ptr<pads::Component> part;
    skipFailedStep([&] { part = doc->components()->item(designator); });
    if (!part) continue;  // a designator the design lacks changes nothing
    // Selecting and writing are separate steps: a part that can't be selected still gets its
    // value.
    skipFailedStep([&] { part->setSelected(true); });
    skipFailedStep([&] { handover::writeValueAttribute(*part, value); });
  }
  const int line = view.ListView1->selectedIndex();
  // The list takes the new value even if no program runs or some parts were not found.
  if (line) view.ListView1->setText(line, kValueColumn, value);
  ctx.prompts.inform(view.ListView1->text(line, kQuantityColumn) +
                     QStringLiteral("个元件属性修改为") + value);
}

}  // namespace partwright::bomeditor
