/*
 * Lays out the Router panel and turns its clicks and ticks into PADS Router commands run through
 * services_.run. Loading fills List1 and sets listMode_, which later commands pass on so that
 * entries are looked up as parts or as nets. A click in List1 shows the entry and, while Check6 is
 * ticked, also adds it to List2, the source for the batch commands. Command boxes behave like push
 * buttons and untick themselves after the command.
 */
#include "padstools/router_panel_window.h"

#include "padstools/panel_controls.h"
#include "padstools/router_panel_commands.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace partwright::padstools {

namespace ap = automation::pads;

namespace {

// Left edge and row spacing of the right column: the box in row 2 stands at 360 + 2 * 330 = 1020.
constexpr int kRight = 3000;
constexpr int kRow = 330;

}  // namespace

Router::Router(PanelServices services, std::function<QString()> zoomPercent)
    : services_(std::move(services)), zoomPercent_(std::move(zoomPercent)) {
  makeFixedToolWindow(*this, windowName(), QStringLiteral("Router"), 5100, 4200);
  // The controls have to exist before connectControls, which uses the pointers set here.
  build();
  connectControls();
}

void Router::build() {
  Label3 =
      makeLabel(*this, QStringLiteral("Label3"), QStringLiteral("Name View"), {120, 60, 1335, 255});
  List1 = makeList(*this, QStringLiteral("List1"), {120, 360, 1335, 3720});
  Label9 =
      makeLabel(*this, QStringLiteral("Label9"), QStringLiteral("Count:"), {1560, 60, 615, 255});
  Label5 = makeLabel(*this, QStringLiteral("Label5"), QString(), {2160, 60, 495, 255});
  Label11 =
      makeLabel(*this, QStringLiteral("Label11"), QStringLiteral("pcs"), {2640, 60, 300, 255});
  List2 = makeList(*this, QStringLiteral("List2"), {1560, 360, 1335, 3720});
  // The right column, top to bottom.
  Label1 = makeClickableLabel(*this, QStringLiteral("Label1"), QStringLiteral("Loading Part"),
                              {kRight, 360, 1600, 255});
  Label2 = makeClickableLabel(*this, QStringLiteral("Label2"), QStringLiteral("Loading Net"),
                              {kRight, 360 + kRow, 1600, 255});
  // Rows 0 and 1 belong to the two loading labels, so the boxes start at row 2.
  const auto box = [this](const char* name, const char* caption, int row) {
    return makeCheckBox(*this, QString::fromLatin1(name), QString::fromLatin1(caption),
                        {kRight, 360 + row * kRow, 2000, 300});
  };
  Check1 = box("Check1", "Auto Routing", 2);
  Check4 = box("Check4", "Pause Routing", 3);
  Check2 = box("Check2", "Route Optimize", 4);
  Check7 = box("Check7", "Select Routing", 5);
  Check5 = box("Check5", "Router", 6);
  Check6 = box("Check6", "Add", 7);
}

void Router::connectControls() {
  Label1->onClick([this] { load(false); });
  Label2->onClick([this] { load(true); });
  connect(List1, &QListWidget::clicked, this,
          [this](const QModelIndex& index) { nameClicked(index.data().toString()); });
  connect(List2, &QListWidget::clicked, this,
          [this](const QModelIndex& index) { workClicked(index.data().toString()); });
  // A command box unticks itself at its end, which runs its handler once more, unticked.
  const auto routing = [this](QCheckBox* box, bool pause) {
    connect(box, &QCheckBox::toggled, this, [this, box, pause](bool ticked) {
      services_.run([&](command::CommandContext& ctx) { startOrPauseRouting(ctx, ticked, pause); });
      // A tick runs the command with true, then this line fires toggled again and runs it with
      // false. In that second pass the box is already clear, so nothing is emitted and the chain
      // ends.
      box->setChecked(false);
    });
  };
  routing(Check1, false);
  routing(Check4, true);
  connect(Check2, &QCheckBox::toggled, this, [this](bool ticked) {
    services_.run([&](command::CommandContext& ctx) {
      optimizeWorkList(ctx, ticked, listMode_, workList(), [this](int n) { showCount(n); });
    });
    Check2->setChecked(false);
  });
  connect(Check7, &QCheckBox::toggled, this, [this](bool ticked) {
    services_.run([&](command::CommandContext& ctx) {
      routeWorkList(ctx, ticked, listMode_, workList(), [this](int n) { showCount(n); });
    });
    Check7->setChecked(false);
  });
  // Takes no argument because ticking and unticking Check5 both clear Check7.
  connect(Check5, &QCheckBox::toggled, this, [this] { Check7->setChecked(false); });
  connect(Check6, &QCheckBox::toggled, this, [this](bool ticked) {
    if (!ticked) List2->clear();
  });
}

void Router::load(bool nets) {
  // Both lists are emptied before the load, since one listMode_ applies to all entries and old
  // parts must not be looked up as nets. They stay empty when PADS Router does not run.
  List1->clear();
  List2->clear();
  services_.run([&](command::CommandContext& ctx) {
    const RouterLoad loaded = loadRouterNames(
        ctx, nets ? ap::ObjectType::Net : ap::ObjectType::Component,
        [this](const QString& name) { List1->addItem(name); }, [this](int n) { showCount(n); });
    if (!loaded.attached) return;
    // For nets the collection's own count replaces the running one when it could be read; for
    // parts the running count stays.
    if (nets && loaded.count) showCount(*loaded.count);
    listMode_ = nets ? QStringLiteral("Net") : QStringLiteral("Part");
  });
}

void Router::nameClicked(const QString& entry) {
  // Added before the command runs, so the entry joins the work list even if PADS Router is absent.
  // Duplicates are not filtered: two clicks on a name add it twice.
  if (Check6->isChecked()) List2->addItem(entry);
  services_.run([&](command::CommandContext& ctx) {
    if (showRouterEntry(ctx, listMode_, entry)) showCount(1);
  });
}

void Router::workClicked(const QString& entry) {
  // If Check5 was clear, this fires its handler, which unticks Check7 before the entry is routed.
  Check5->setChecked(true);
  services_.run([&](command::CommandContext& ctx) {
    // Without a zoom callback an empty text is passed on.
    if (routeRouterEntry(ctx, listMode_, entry, zoomPercent_ ? zoomPercent_() : QString())) {
      showCount(1);
    }
  });
}

QStringList Router::workList() const {
  // The texts are copied out, so the commands loop over a list of their own and not over the
  // widget.
  QStringList entries;
  for (int i = 0; i < List2->count(); ++i) entries << List2->item(i)->text();
  return entries;
}

void Router::showCount(int count) { Label5->setText(QString::number(count)); }

void Router::reset() {
  List1->clear();
  List2->clear();
  Label5->clear();
  listMode_.clear();
  for (QCheckBox* box : {Check1, Check4, Check2, Check7, Check5, Check6}) {
    // With signals on, unticking a box here would run its handler, and a command box would then
    // reach for PADS Router during the close.
    const QSignalBlocker quiet(box);
    box->setChecked(false);
  }
}

void Router::closeEvent(QCloseEvent* event) {
  event->accept();
  // While the program ends, neither the reset nor the opener is wanted; the accepted close is
  // enough.
  if (services_.ending && services_.ending()) return;
  // Closed for good: the next opening is a fresh panel.
  reset();
  if (services_.showOpener) services_.showOpener();
}

}  // namespace partwright::padstools
