/*
 * Holds the two ways a report can be split, as two shared constant objects that callers get by
 * reference. The pass keys have to match, as text, what the placement list writes in the column
 * named by passKeyColumn.
 */
#include "partreport/grouping_mode.h"

#include "automation/pads/document.h"

#include <QStringList>

namespace partwright::partreport {

const GroupingMode& GroupingMode::smdFlag() {
  static const GroupingMode mode(Kind::SmdFlag);
  return mode;
}

const GroupingMode& GroupingMode::layer() {
  static const GroupingMode mode(Kind::Layer);
  return mode;
}

QString GroupingMode::splitQuestion() const {
  if (kind_ == Kind::SmdFlag) {
    return QStringLiteral("Do you want to sort parts by SMT ?\n选择是分SMT.         选择否则不分.");
  }
  return QStringLiteral(
      "Do you want to sort parts by layers ?\n选择是为分层.         选择否则不分层.");
}

std::pair<QString, QString> GroupingMode::passKeys(automation::pads::Document& document) const {
  if (kind_ == Kind::SmdFlag) return {QStringLiteral("Yes"), QStringLiteral("No")};
  QStringList layers;
  const int count = document.electricalLayerCount();
  // Layer numbers start at 1 and include the last one.
  for (int i = 1; i <= count; ++i) {
    if (document.layerType(i) == 1) layers << document.layerName(i);
  }
  // A missing entry gives an empty text, so a board with one such layer has an empty second key.
  return {layers.value(0), layers.value(1)};
}

// These positions follow the column order of the placement list and must change with it.
int GroupingMode::passKeyColumn() const { return kind_ == Kind::SmdFlag ? 11 : 7; }

QString GroupingMode::groupText(const QString& passKey) const {
  if (kind_ == Kind::Layer) return passKey + QStringLiteral(" Layer");
  // Any key other than "Yes" is headed as DIP.
  return (passKey == u"Yes" ? QStringLiteral("SMT") : QStringLiteral("DIP")) +
         QStringLiteral(" Part");
}

}  // namespace partwright::partreport
