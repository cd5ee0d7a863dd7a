#include "readers/create_dispatch.h"

#include <QLatin1StringView>

#include <array>

namespace partwright::readers {

namespace {

// The PADS and workbook sources have no reader yet: they make no raw part list, so the
// conversion must not run after them.
void noReaderYet(command::CommandContext&, handover::ToolState& tool) { tool.skipConversion(); }

struct DispatchEntry {
  QLatin1StringView source;
  void (*reader)(command::CommandContext&, handover::ToolState&);
};

// Compared exactly and in this order; the first match wins.
constexpr std::array kDispatch{
    DispatchEntry{QLatin1StringView("Logic"), &noReaderYet},
    DispatchEntry{QLatin1StringView("Layout"), &noReaderYet},
    DispatchEntry{QLatin1StringView("Excel"), &noReaderYet},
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
      return true;
    }
  }
  return false;
}

}  // namespace partwright::readers
