/*
 * Reads a theme's twelve scheme colours into a list indexed the way cell styles number them,
 * laying what it finds over a built-in default list. One pass over the XML remembers the slot of
 * the scheme entry last opened and stores the colour nested inside it there. A missing or
 * malformed theme yields the defaults instead of an error.
 */
#include "builtin/sheets/files/xlsx_theme.h"

#include <QXmlStreamReader>

#include <array>

namespace partwright::builtin::sheets {

QStringList XlsxTheme::defaultColors() {
  return {QStringLiteral("FFFFFF"), QStringLiteral("000000"), QStringLiteral("EEECE1"),
          QStringLiteral("1F497D"), QStringLiteral("4F81BD"), QStringLiteral("C0504D"),
          QStringLiteral("9BBB59"), QStringLiteral("8064A2"), QStringLiteral("4BACC6"),
          QStringLiteral("F79646"), QStringLiteral("0000FF"), QStringLiteral("800080")};
}

// The list has twelve entries whatever the input, so theme indices 0 to 11 are valid in it.
QStringList XlsxTheme::colors(const QByteArray* themeXml) {
  QStringList result = defaultColors();
  if (themeXml == nullptr) return result;
  // The scheme lists dark before light; cell styles count light first.
  static constexpr std::array<std::pair<const char16_t*, int>, 12> schemeSlots{{{u"dk1", 1},
                                                                                {u"lt1", 0},
                                                                                {u"dk2", 3},
                                                                                {u"lt2", 2},
                                                                                {u"accent1", 4},
                                                                                {u"accent2", 5},
                                                                                {u"accent3", 6},
                                                                                {u"accent4", 7},
                                                                                {u"accent5", 8},
                                                                                {u"accent6", 9},
                                                                                {u"hlink", 10},
                                                                                {u"folHlink", 11}}};
  // Changes go into a copy, so that result still holds the untouched defaults if the parse fails
  // halfway.
  QStringList found = result;
  QXmlStreamReader xml(*themeXml);
  bool inScheme = false;
  int slot = -1;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      const auto name = xml.name();
      if (name == u"clrScheme") {
        inScheme = true;
      } else if (inScheme && (name == u"srgbClr" || name == u"sysClr") && slot >= 0) {
        // A sysClr names a system colour in val, so its RRGGBB is taken from lastClr.
        const auto value =
            xml.attributes().value(QLatin1StringView(name == u"srgbClr" ? "val" : "lastClr"));
        // A value of another length leaves this slot's default in place.
        if (value.size() == 6) found[slot] = value.toString().toUpper();
      } else if (inScheme) {
        // With a dk1 entry holding an srgbClr of 1f497d, slot becomes 1 here and the nested
        // element then writes 1F497D to found[1].
        for (const auto& [slotName, index] : schemeSlots) {
          if (name == QStringView(slotName)) slot = index;
        }
      }
    } else if (token == QXmlStreamReader::EndElement && xml.name() == u"clrScheme") {
      break;
    }
  }
  return xml.hasError() ? result : found;
}

}  // namespace partwright::builtin::sheets
