#pragma once

#include <QString>
#include <QStringView>

// The cuts by which the netlist line rules take fields out of a line. Positions count UTF-16
// units from 1, and 0 stands for "not found", so that a rule reads as the format describes it.
// A cut whose length comes out negative (a separator missing, or the separators in another order)
// gives the empty text instead of failing: the field stays empty and the entry is still kept.
namespace partwright::readers::cuts {

// Position of the first / last occurrence of X, or 0.
qsizetype first(const QString& line, QStringView x);
qsizetype last(const QString& line, QStringView x);

// The first (first X - 1) units: empty when X does not occur.
QString beforeFirst(const QString& line, QStringView x);
// The last (length - last X) units: the whole line when X does not occur.
QString afterLast(const QString& line, QStringView x);
// The last (length - first X) units: the whole line when X does not occur.
QString afterFirst(const QString& line, QStringView x);
// COUNT units from position START (1-based), fewer when the line ends first; empty when COUNT is
// not positive or START lies past the end.
QString from(const QString& line, qsizetype start, qsizetype count);

// The line without blanks (the space character only) at either end.
QString trimBlanks(const QString& line);

}  // namespace partwright::readers::cuts
