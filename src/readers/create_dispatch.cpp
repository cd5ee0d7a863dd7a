/*
 * Picks a Create reader by the source text held in the tool state and runs it on the caller's
 * context and state. The choice rests on one constant table, so a source is added by adding a row.
 * Two texts may share a reader, as "Protel99se" and "Altium Designer" do.
 */
#include "readers/create_dispatch.h"

#include "readers/layout_reader.h"
#include "readers/logic_reader.h"
#include "readers/workbook_reader.h"

#include <QLatin1StringView>

#include <array>

namespace partwright::readers {

namespace {

struct DispatchEntry {
  QLatin1StringView source;
  void (*reader)(command::CommandContext&, handover::ToolState&);
};

// Compared exactly and in this order; the first match wins.
constexpr std::array kDispatch{
    DispatchEntry{QLatin1StringView("Logic"), &Logic},
    DispatchEntry{QLatin1StringView("Layout"), &Layout},
    DispatchEntry{QLatin1StringView("Excel"), &Excel},
    DispatchEntry{QLatin1StringView("Protel99se"), &Protel99se},
    DispatchEntry{QLatin1StringView("Altium Designer"), &Protel99se},
    DispatchEntry{QLatin1StringView("Allegro.dll"), &Allegro},
    DispatchEntry{QLatin1StringView("Cadence Allegro"), &CadenceAllegro},
    DispatchEntry{QLatin1StringView("Mentor.dll"), &Mentor},
    DispatchEntry{QLatin1StringView("Pcad.dll"), &PCAD},
    DispatchEntry{QLatin1StringView("Pads2k.dll"), &pads2k},
    DispatchEntry{QLatin1StringView("Protel2.dll"), &Protel},
};

}  // namespace

bool dispatchCreateReader(command::CommandContext& ctx, handover::ToolState& tool) {
  for (const DispatchEntry& entry : kDispatch) {
    if (tool.source == entry.source) {
      entry.reader(ctx, tool);
      // True means that a reader was found and ran, not that it succeeded: readers return nothing
      // and leave their outcome in the tool state.
      return true;
    }
  }
  return false;
}

}  // namespace partwright::readers
