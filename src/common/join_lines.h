#pragma once

#include "common/text_line.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace partwright {

// The text of lines that keep their own line ends, as splitLinesKeepingEnds gave them.
QString joinLines(const QList<TextLine>& lines);

// The text of a file the program writes: every line followed by CR LF.
QString joinLinesCrLf(const QStringList& lines);

}  // namespace partwright
