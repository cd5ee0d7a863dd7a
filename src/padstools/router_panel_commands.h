#pragma once

#include "automation/pads/object_type.h"
#include "command/command_context.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace partwright::padstools {

// The panel's commands on the running PADS Router. LIST_MODE names what the list entries are:
// "Part" (Components) or "Net" (Nets); any other text selects nothing. SHOW_COUNT puts a running
// count into the panel's count label.
using ShowCount = std::function<void(int)>;

struct RouterLoad {
  bool attached = false;
  std::optional<int> count;  // the collection's Count, when it could be read
};

// "Loading Part" / "Loading Net": every name of the type, in PADS Router's order, to ADD_NAME.
RouterLoad loadRouterNames(command::CommandContext& ctx, automation::pads::ObjectType type,
                           const std::function<void(const QString&)>& addName,
                           const ShowCount& showCount);

// A click in the name list: selects the entry and fits the view to it; false when PADS Router
// does not run.
bool showRouterEntry(command::CommandContext& ctx, const QString& listMode, const QString& entry);

// A click in the work list: selects the entry, fits and scales the view by the scale box and
// routes it; false when PADS Router does not run.
bool routeRouterEntry(command::CommandContext& ctx, const QString& listMode, const QString& entry,
                      const QString& zoomPercent);

// "Auto Routing" (PAUSE false) and "Pause Routing": clears the selection and, when TICKED, sets
// Run or Pause.
void startOrPauseRouting(command::CommandContext& ctx, bool ticked, bool pause);

// "Route Optimize": selects every work-list entry and optimises them, when TICKED. Gives false
// when the work list is empty (the command then stops before the view is refreshed).
bool optimizeWorkList(command::CommandContext& ctx, bool ticked, const QString& listMode,
                      const QStringList& workList, const ShowCount& showCount);

// "Select Routing": routes the work-list entries one by one, when TICKED, and says "okay".
// An empty work list touches nothing.
void routeWorkList(command::CommandContext& ctx, bool ticked, const QString& listMode,
                   const QStringList& workList, const ShowCount& showCount);

}  // namespace partwright::padstools
