/*
 * Joins lines into one text, with their own endings or with CR LF.
 */
#include "common/join_lines.h"

namespace partwright {

QString joinLines(const QList<TextLine>& lines) {
  QString text;
  for (const TextLine& line : lines) text += line.text + line.ending;
  return text;
}

QString joinLinesCrLf(const QStringList& lines) {
  QString text;
  // The last line is ended too; an empty list gives an empty text.
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return text;
}

}  // namespace partwright
