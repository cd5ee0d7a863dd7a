/*
 * Carries out the Router panel's commands on a running PADS Router. The commands work through
 * small helpers that put their calls inside step, so a failed call is skipped and the following
 * ones still run. Loading and the single-entry commands tell the caller when the program is
 * missing; the others go on with a null document, on which the helpers do nothing. The selection
 * inside PADS Router links the steps, so clearing, selecting, fitting and routing have to keep
 * that order.
 */
#include "padstools/router_panel_commands.h"

#include "common/leading_number.h"
#include "padstools/browser_pads.h"

namespace partwright::padstools {

namespace {

// The running PADS Router's document, or none; a command that makes no test of its own lets its
// calls fail and be skipped.
std::shared_ptr<ap::Document> routerDocument(const std::shared_ptr<ap::Application>& app) {
  // Stays null when the document cannot be had; the helpers below accept that and skip their work.
  std::shared_ptr<ap::Document> doc;
  step([&] { doc = documentOf(app); });
  return doc;
}

void clear(const std::shared_ptr<ap::Document>& doc) {
  step([&] { clearSelection(*need(doc)); });
}

void selectEntry(const std::shared_ptr<ap::Document>& doc, const QString& listMode,
                 const QString& entry) {
  // A failed lookup ends just this step, leaving the selection as the caller prepared it.
  step([&] {
    if (listMode == QLatin1String("Net")) {
      need(need(doc)->nets()->item(entry))->setSelected(true);
    } else if (listMode == QLatin1String("Part")) {
      need(need(doc)->components()->item(entry))->setSelected(true);
    }
  });
}

void onView(const std::shared_ptr<ap::Document>& doc,
            const std::function<void(ap::View&)>& action) {
  step([&] { action(*need(need(doc)->activeView())); });
}

void onRouter(const std::shared_ptr<ap::Document>& doc,
              const std::function<void(ap::Router&)>& action) {
  step([&] { action(*need(need(doc)->router())); });
}

// With another mode selectEntry picks nothing, so the routing commands test this first and do not
// route without having chosen an entry.
bool namesAnything(const QString& listMode) {
  return listMode == QLatin1String("Net") || listMode == QLatin1String("Part");
}

}  // namespace

RouterLoad loadRouterNames(command::CommandContext& ctx, ap::ObjectType type,
                           const std::function<void(const QString&)>& addName,
                           const ShowCount& showCount) {
  const auto app = attachRunning(ctx, automation::PadsProgram::Router);
  if (!app) return {};
  RouterLoad load;
  load.attached = true;
  step([&] { app->setStatusBarText(QStringLiteral("Loading Date,Please Wait!!!")); });
  const auto doc = routerDocument(app);
  clear(doc);
  std::shared_ptr<ap::Collection<ap::PadsObject>> objects;
  step([&] { objects = need(doc)->getObjects(type, std::nullopt, false); });
  // The result then says attached but carries no count, which tells this case apart from a program
  // that does not run.
  if (!objects) return load;
  int counted = 0;
  step([&] {
    for (const auto& object : objects->items()) {
      // The inner step confines a failure to one object, which is still counted: with five objects
      // of which one gives no name, addName gets four names and the count reaches 5. The outer
      // step ends the loop if the items themselves cannot be read.
      step([&] { addName(need(object)->name()); });
      showCount(++counted);
    }
  });
  step([&] { load.count = objects->count(); });
  return load;
}

bool showRouterEntry(command::CommandContext& ctx, const QString& listMode, const QString& entry) {
  const auto app = attachRunning(ctx, automation::PadsProgram::Router);
  if (!app) return false;
  const auto doc = routerDocument(app);
  clear(doc);
  selectEntry(doc, listMode, entry);
  onView(doc, [](ap::View& view) { view.setExtentsToSelection(); });
  onView(doc, [](ap::View& view) { view.refresh(); });
  return true;
}

bool routeRouterEntry(command::CommandContext& ctx, const QString& listMode, const QString& entry,
                      const QString& zoomPercent) {
  const auto app = attachRunning(ctx, automation::PadsProgram::Router);
  if (!app) return false;
  const auto doc = routerDocument(app);
  if (namesAnything(listMode)) {
    clear(doc);
    selectEntry(doc, listMode, entry);
    onView(doc, [](ap::View& view) { view.setExtentsToSelection(); });
    // The zoom after the fit, scaled by the browser's scale box (0 for a text without a number).
    onView(doc, [&](ap::View& view) {
      // zoom() has to be read after the fit, since it is the fitted view that gets scaled. A zoom
      // of 200 with 50 in the scale box gives 0.001 * 200 * 50 = 10.
      view.setScale(0.001 * view.zoom() * leadingNumber(zoomPercent));
    });
    onRouter(doc, [](ap::Router& router) { router.route(); });
  }
  onView(doc, [](ap::View& view) { view.refresh(); });
  return true;
}

void startOrPauseRouting(command::CommandContext& ctx, bool ticked, bool pause) {
  const auto doc = routerDocument(attachRunning(ctx, automation::PadsProgram::Router));
  // Clearing comes before the test of the tick, so an unticked call still drops the selection.
  clear(doc);
  if (!ticked) return;
  onRouter(doc, [&](ap::Router& router) {
    if (pause) {
      router.setPause(true);
    } else {
      router.setRun(true);
    }
  });
}

bool optimizeWorkList(command::CommandContext& ctx, bool ticked, const QString& listMode,
                      const QStringList& workList, const ShowCount& showCount) {
  const auto doc = routerDocument(attachRunning(ctx, automation::PadsProgram::Router));
  // Done before the empty test, so an empty work list also clears the selection, unlike in
  // routeWorkList.
  clear(doc);
  if (workList.isEmpty()) return false;
  if (ticked) {
    // The selection grows to the whole work list: it is not cleared between entries.
    int counted = 0;
    for (const QString& entry : workList) {
      selectEntry(doc, listMode, entry);
      showCount(++counted);
    }
    // One call covers the whole selection, so it has to wait until the loop has selected the last
    // entry.
    onRouter(doc, [](ap::Router& router) { router.optimize(); });
  }
  onView(doc, [](ap::View& view) { view.refresh(); });
  return true;
}

void routeWorkList(command::CommandContext& ctx, bool ticked, const QString& listMode,
                   const QStringList& workList, const ShowCount& showCount) {
  if (workList.isEmpty()) return;
  const auto doc = routerDocument(attachRunning(ctx, automation::PadsProgram::Router));
  if (ticked) {
    int counted = 0;
    for (const QString& entry : workList) {
      // Dropping the previous entry makes each route call work on one entry alone. In a mode that
      // names nothing, entries are still cleared for and counted but not routed.
      clear(doc);
      if (namesAnything(listMode)) {
        selectEntry(doc, listMode, entry);
        onView(doc, [](ap::View& view) { view.setExtentsToSelection(); });
        onRouter(doc, [](ap::Router& router) { router.route(); });
      }
      showCount(++counted);
    }
    ctx.prompts.inform(QStringLiteral("      okay"));
  }
  // Reached without a tick as well; an unticked call with a filled work list does nothing but
  // refresh the view.
  onView(doc, [](ap::View& view) { view.refresh(); });
}

}  // namespace partwright::padstools
