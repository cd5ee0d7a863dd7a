/*
 * Fixed tables for the report classes: their order down the sheet, the titles shown for them and
 * the kind of unit their values are read in. A new class needs an entry in the order and a title,
 * and a unit kind if its values carry units.
 */
#include "partreport/report_class.h"

namespace partwright::partreport {

// This is not the order in which designators are tested: Connectors are tested third but stand
// after Antennas here. The array is built once and handed out by reference.
const std::array<ReportClass, kReportClassCount>& reportClassesInSheetOrder() {
  // The size is fixed by the class count. A list that is too short still compiles and fills the
  // rest with the enumerator of value zero, so a class left out would go unnoticed.
  static const std::array<ReportClass, kReportClassCount> order = {
      ReportClass::Chips,        ReportClass::Resisters, ReportClass::Capacitors,
      ReportClass::Inductors,    ReportClass::Diodes,    ReportClass::Triodes,
      ReportClass::FerriteBeads, ReportClass::Crystals,  ReportClass::Antennas,
      ReportClass::Connectors,   ReportClass::Switchs,   ReportClass::Fuses,
      ReportClass::Jumpers,      ReportClass::Unkowns,
  };
  return order;
}

// The titles are texts for display, and their spelling follows the enumerators.
QString classTitle(ReportClass reportClass) {
  switch (reportClass) {
    case ReportClass::Chips:
      return QStringLiteral("Chips");
    case ReportClass::Resisters:
      return QStringLiteral("Resisters");
    case ReportClass::Capacitors:
      return QStringLiteral("Capacitors");
    case ReportClass::Inductors:
      return QStringLiteral("Inductors");
    case ReportClass::Diodes:
      return QStringLiteral("Diodes");
    case ReportClass::Triodes:
      return QStringLiteral("Triodes");
    case ReportClass::FerriteBeads:
      return QStringLiteral("Ferrite Beads");
    case ReportClass::Crystals:
      return QStringLiteral("Crystals");
    case ReportClass::Antennas:
      return QStringLiteral("Antennas");
    case ReportClass::Connectors:
      return QStringLiteral("Connectors");
    case ReportClass::Switchs:
      return QStringLiteral("Switchs");
    case ReportClass::Fuses:
      return QStringLiteral("Fuses");
    case ReportClass::Jumpers:
      return QStringLiteral("Jumpers");
    case ReportClass::Unkowns:
      return QStringLiteral("Unkowns");
  }
  // Reached only by a value outside the enumeration. With no default case above, compilers can
  // warn when a new class has no title.
  return QString();
}

// Ferrite beads share the kind of the resisters, so both have their values read alike.
QString unitKindOf(ReportClass reportClass) {
  switch (reportClass) {
    case ReportClass::Resisters:
    case ReportClass::FerriteBeads:
      return QStringLiteral("R");
    case ReportClass::Capacitors:
      return QStringLiteral("C");
    case ReportClass::Inductors:
      return QStringLiteral("H");
    case ReportClass::Fuses:
      return QStringLiteral("A");
    default:
      // An empty text means the class has no unit kind, as for Chips or Connectors.
      return QString();
  }
}

}  // namespace partwright::partreport
