#pragma once

#include "partreport/report_class.h"

#include <QString>

namespace partwright::partreport {

// The class of a part by its designator. The tests compare exactly (case counts) and run in this
// order: Chips, Resisters, Connectors, Capacitors, Inductors, Diodes, Triodes, Ferrite Beads,
// Crystals, Antennas, Switchs, Fuses, Jumpers; a designator that passes none is "Unkowns".
ReportClass classifyDesignator(const QString& designator);

}  // namespace partwright::partreport
