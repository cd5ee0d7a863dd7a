#pragma once

#include "common/text_line.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace partwright {

// The lines of a text, split at CR LF, lone CR and lone LF. A line end closes its line, so a
// final line end adds no empty line: "a\r\nb" and "a\r\nb\r\n" both give a, b; "" gives no line;
// "\n" gives one empty line; "a\n\r" gives a and one empty line (LF then CR are two ends).
QStringList splitLines(const QString& text);

// The same lines, each with the line end that closed it; joinLines puts them back together to
// the identical text.
QList<TextLine> splitLinesKeepingEnds(const QString& text);

}  // namespace partwright
