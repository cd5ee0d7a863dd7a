#pragma once

#include <QString>
#include <QStringList>

namespace partwright {

// The designators of one list cell: append one separator, split on it, and drop the last piece,
// which that separator leaves empty. So "R1,R2" gives R1, R2; "R1,,R2" gives R1, "", R2;
// "R1,R2," gives R1, R2, ""; and the empty text gives one empty piece. The separator may be
// longer than one character and is matched exactly. An empty separator splits nothing: the
// whole text is the one piece.
QStringList splitDesignatorList(const QString& text, const QString& separator);

}  // namespace partwright
