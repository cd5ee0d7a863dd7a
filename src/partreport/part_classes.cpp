/*
 * Sorts a designator into a report class by its leading characters, through a chain of tests where
 * the first match wins. Several prefixes overlap, so the order of the tests is part of the rule.
 */
#include "partreport/part_classes.h"

namespace partwright::partreport {

namespace {

bool startsWithAny(const QString& text, std::initializer_list<const char16_t*> prefixes) {
  for (const char16_t* prefix : prefixes) {
    if (text.startsWith(QStringView(prefix))) return true;
  }
  return false;
}

// "R" followed by a digit: the first two characters lie from "R0" to "R9" as texts.
bool isResister(const QString& designator) {
  // The length test comes first, as the second character is read next. "R12" passes, while "RN1"
  // fails here and ends as Unkowns.
  if (designator.size() < 2 || designator.at(0) != u'R') return false;
  const QChar second = designator.at(1);
  return second >= u'0' && second <= u'9';
}

bool isConnector(const QString& designator) {
  if (startsWithAny(designator, {u"CON", u"CN"})) return true;
  // "J3" is a connector; "JP3" and "JMP3" are left for the jumper test further down.
  return designator.startsWith(u'J') && !designator.startsWith(u"JP") &&
         !designator.contains(u"JMP");
}

}  // namespace

ReportClass classifyDesignator(const QString& designator) {
  if (designator.startsWith(u'U')) return ReportClass::Chips;
  if (isResister(designator)) return ReportClass::Resisters;
  // Must run before the capacitor test, whose "C" would also take "CON1" and "CN1".
  if (isConnector(designator)) return ReportClass::Connectors;
  if (startsWithAny(designator, {u"C", u"E"})) return ReportClass::Capacitors;
  // "LED1" is held back here so that it reaches the diode test.
  if (designator.startsWith(u'L') && !designator.startsWith(u"LED")) {
    return ReportClass::Inductors;
  }
  if (startsWithAny(designator, {u"D", u"ZD", u"LED"})) return ReportClass::Diodes;
  if (designator.startsWith(u'Q')) return ReportClass::Triodes;
  // Must stay ahead of the fuse test, whose "F" would also match "FB1".
  if (designator.startsWith(u"FB")) return ReportClass::FerriteBeads;
  if (designator.startsWith(u'Y')) return ReportClass::Crystals;
  if (designator.startsWith(u"ANT")) return ReportClass::Antennas;
  if (startsWithAny(designator, {u"SW", u"S"})) return ReportClass::Switchs;
  if (designator.startsWith(u'F')) return ReportClass::Fuses;
  if (startsWithAny(designator, {u"JP", u"TP", u"JMP"})) return ReportClass::Jumpers;
  return ReportClass::Unkowns;
}

}  // namespace partwright::partreport
