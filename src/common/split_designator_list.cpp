/*
 * Cuts a cell's text into designators, keeping empty pieces.
 */
#include "common/split_designator_list.h"

namespace partwright {

QStringList splitDesignatorList(const QString& text, const QString& separator) {
  // Qt would split at an empty separator between single characters.
  if (separator.isEmpty()) return {text};
  QStringList pieces = (text + separator).split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
  pieces.removeLast();
  return pieces;
}

}  // namespace partwright
