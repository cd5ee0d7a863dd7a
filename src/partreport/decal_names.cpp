#include "partreport/decal_names.h"

namespace partwright::partreport {

QString normalizeDecalName(const QString& designator, const QString& decal) {
  if (designator.isEmpty()) return decal;
  const QChar letter = designator.at(0);
  if (letter != u'R' && letter != u'C' && letter != u'L') return decal;
  // A new name holds only its own size, so the first size the decal holds decides.
  for (const char16_t* size : {u"0402", u"0603", u"0805", u"1206"}) {
    if (decal.contains(QStringView(size))) return QString(letter) + u'-' + QString::fromUtf16(size);
  }
  return decal;
}

}  // namespace partwright::partreport
