/*
 * Pure text functions, holding no state, that turn the browser's choices, keywords, list entries
 * and labels into programs, patterns, names, values and macro lines.
 */
#include "padstools/browser_rules.h"

#include "common/wildcard_match.h"

namespace partwright::padstools {

std::optional<automation::PadsProgram> browserProgram(const QString& toolChoice) {
  if (toolChoice == QStringLiteral("Logic")) return automation::PadsProgram::Logic;
  if (toolChoice == QStringLiteral("Layout")) return automation::PadsProgram::Layout;
  return std::nullopt;
}

bool filterMatches(const QString& partName, const QString& keyword) {
  // Both sides are upper-cased, so "r1" becomes "*R1*" and finds "CR12"; wildcards typed in the
  // keyword stay active.
  const QString pattern = QStringLiteral("*") + keyword.toUpper() + QStringLiteral("*");
  if (!isValidWildcardPattern(pattern)) return false;
  return wildcardMatch(partName.toUpper(), pattern);
}

QString layoutFilterPattern(const QString& keyword) {
  return keyword.toUpper() + QStringLiteral("*");
}

QString syncEntryText(const QString& name, const QString& value) {
  return name + kSyncSeparator + value;
}

QString workingEntryName(const QString& entry) {
  const qsizetype at = entry.indexOf(kSyncSeparator);
  return at < 0 ? entry : entry.left(at);
}

std::optional<QString> referenceValue(const QString& propertyLine) {
  // Empty fields are kept: "A    B", with four blanks between, splits into "A", "" and "B", so the
  // value is "B".
  const QStringList fields = propertyLine.split(QStringLiteral("  "));
  if (fields.size() < 3) return std::nullopt;
  return fields[2];
}

std::optional<QStringList> decalChangeMacro(const QString& decal) {
  if (decal.contains(QLatin1Char('\r')) || decal.contains(QLatin1Char('\n'))) return std::nullopt;
  // Doubling keeps a quote from ending the literal early: A"B is written as "A""B".
  QString literal = decal;
  literal.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return QStringList{
      QStringLiteral("Application.ExecuteCommand(\"Properties\")"),
      QStringLiteral("DlgQueryPart.PCBDecals.Click()"),
      QStringLiteral("DlgQueryPartDecals.PCBDecal = \"") + literal + QStringLiteral("\""),
      QStringLiteral("DlgQueryPartDecals.Ok.Click()"),
      QStringLiteral("DlgQueryPart.Close.Click()"),
  };
}

}  // namespace partwright::padstools
