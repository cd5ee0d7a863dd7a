#pragma once

#include <QString>

#include <array>

namespace partwright::partreport {

// The fourteen classes of the part report, in the order their sections stand on the report
// sheet. The designator tests run in another order (see classifyDesignator).
enum class ReportClass {
  Chips,
  Resisters,
  Capacitors,
  Inductors,
  Diodes,
  Triodes,
  FerriteBeads,
  Crystals,
  Antennas,
  Connectors,
  Switchs,
  Fuses,
  Jumpers,
  Unkowns,
};

inline constexpr int kReportClassCount = 14;

// Every class in sheet order.
const std::array<ReportClass, kReportClassCount>& reportClassesInSheetOrder();

// The section number of a class, 0 to 13 in sheet order.
inline int sectionIndex(ReportClass reportClass) { return static_cast<int>(reportClass); }

// The title that heads the class's section ("Resisters", "Unkowns": spelled as the report has
// always spelled them).
QString classTitle(ReportClass reportClass);

// The five value classes carry a unit kind ("R", "C", "H", "A"); the others none ("").
QString unitKindOf(ReportClass reportClass);
inline bool isValueClass(ReportClass reportClass) { return !unitKindOf(reportClass).isEmpty(); }

}  // namespace partwright::partreport
