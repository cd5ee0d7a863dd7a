/*
 * Parses the style part in one forward pass into lists of number formats, fonts, fills, borders
 * and cell formats, where a record's position in its list is the id others use for it. Fills are
 * copied into the cell formats during the pass, so they must come before them in the file; font,
 * border and number format ids are resolved only when a caller asks. The lookups accept any index
 * and answer with default records for those out of range. Colours are reduced to six hex digits on
 * reading, whichever way the file states them.
 */
#include "builtin/sheets/files/xlsx_style_sheet.h"

#include "builtin/sheets/engine/palette.h"
#include "builtin/sheets/files/xlsx_format_codes.h"
#include "builtin/sheets/files/xlsx_xml.h"

#include <QXmlStreamReader>

namespace partwright::builtin::sheets {

namespace {

// Used only to name the part in error messages; the bytes come from the caller, even if the
// package keeps its styles under another path.
const QString kPart = QStringLiteral("xl/styles.xml");

// A <color> element: rgb (ARGB or RGB), theme or indexed; auto and unknown give no colour.
std::optional<QString> readColor(const QXmlStreamReader& xml, const QStringList& themeColors) {
  const auto attributes = xml.attributes();
  const auto rgb = attributes.value(QLatin1StringView("rgb"));
  // Eight digits start with alpha, which is dropped: "ff1f4e79" becomes "1F4E79". Any other length
  // than 8 or 6 falls through to the theme and indexed forms.
  if (rgb.size() == 8) return rgb.mid(2).toString().toUpper();
  if (rgb.size() == 6) return rgb.toString().toUpper();
  bool ok = false;
  const int theme = attributes.value(QLatin1StringView("theme")).toInt(&ok);
  // A theme number decides the matter even if it is outside the list; the indexed attribute is
  // then not consulted.
  if (ok) {
    if (theme >= 0 && theme < themeColors.size()) return themeColors[theme];
    return std::nullopt;
  }
  const int indexed = attributes.value(QLatin1StringView("indexed")).toInt(&ok);
  if (ok) return XlsxStyleSheet::indexedColor(indexed);
  return std::nullopt;
}

// The element's presence alone means true: <b/> is bold and <b val="0"/> is not.
bool flagElement(const QXmlStreamReader& xml) { return xlsx_xml::boolAttribute(xml, "val", true); }

// Expects the reader on the font's start tag and leaves it on the end tag. Properties the file
// does not mention keep the defaults of Font.
XlsxStyleSheet::Font readFont(QXmlStreamReader& xml, const QStringList& themeColors) {
  XlsxStyleSheet::Font font;
  while (xml.readNextStartElement()) {
    const auto name = xml.name();
    if (name == u"b") {
      font.bold = flagElement(xml);
    } else if (name == u"i") {
      font.italic = flagElement(xml);
    } else if (name == u"u") {
      // An underline without "val" counts as underlined, because the empty text differs from
      // "none".
      font.underline = xlsx_xml::attribute(xml, "val") != u"none";
    } else if (name == u"sz") {
      font.size = xlsx_xml::doubleAttribute(kPart, xml, "val", font.size);
    } else if (name == u"name" || name == u"rFont") {
      font.name = xlsx_xml::attribute(xml, "val");
    } else if (name == u"color") {
      font.color = readColor(xml, themeColors);
    }
    // Runs for every child, known or not, and moves to its end tag so that the loop stays at the
    // level of the font's direct children.
    xml.skipCurrentElement();
  }
  return font;
}

// Reduces a fill to one colour. Gradients and other kinds give no colour, but the caller still
// stores the empty result so that later fill ids keep their positions.
std::optional<QString> readFill(QXmlStreamReader& xml, const QStringList& themeColors) {
  std::optional<QString> fill;
  while (xml.readNextStartElement()) {
    if (xml.name() != u"patternFill") {
      xml.skipCurrentElement();
      continue;
    }
    const QString pattern = xlsx_xml::attribute(xml, "patternType");
    std::optional<QString> foreground;
    std::optional<QString> background;
    while (xml.readNextStartElement()) {
      if (xml.name() == u"fgColor") foreground = readColor(xml, themeColors);
      if (xml.name() == u"bgColor") background = readColor(xml, themeColors);
      xml.skipCurrentElement();
    }
    // Colours count only with a visible pattern. "gray125" is treated as no fill: it is the
    // pattern conventionally held by the second entry of every fill list.
    if (!pattern.isEmpty() && pattern != u"none" && pattern != u"gray125") {
      // In a solid fill the foreground is the colour that shows; the background serves only when
      // no foreground could be read.
      fill = foreground ? foreground : background;
    }
  }
  return fill;
}

XlsxStyleSheet::Border readBorder(QXmlStreamReader& xml, const QStringList& themeColors) {
  XlsxStyleSheet::Border border;
  while (xml.readNextStartElement()) {
    const auto name = xml.name();
    XlsxStyleSheet::BorderSide* side = nullptr;
    // "start" and "end" are the strict format's names for left and right.
    if (name == u"left" || name == u"start") side = &border.left;
    if (name == u"right" || name == u"end") side = &border.right;
    if (name == u"top") side = &border.top;
    if (name == u"bottom") side = &border.bottom;
    // Diagonal and inner lines have no side here and are skipped with their children.
    if (side == nullptr) {
      xml.skipCurrentElement();
      continue;
    }
    side->style = xlsx_xml::attribute(xml, "style");
    // An empty style means no line, so an explicit "none" and a missing attribute look the same to
    // callers.
    if (side->style == u"none") side->style.clear();
    while (xml.readNextStartElement()) {
      if (xml.name() == u"color") side->color = readColor(xml, themeColors);
      xml.skipCurrentElement();
    }
  }
  return border;
}

// FILLS must already hold the file's complete fill list, since the colour itself is copied and the
// id is not kept.
XlsxStyleSheet::CellXf readXf(QXmlStreamReader& xml,
                              const std::vector<std::optional<QString>>& fills) {
  XlsxStyleSheet::CellXf xf;
  xf.numFmtId = xlsx_xml::intAttribute(kPart, xml, "numFmtId", 0);
  xf.fontId = xlsx_xml::intAttribute(kPart, xml, "fontId", 0);
  const int fillId = xlsx_xml::intAttribute(kPart, xml, "fillId", 0);
  // An unknown fill id leaves the cell format without a fill. Font and border ids are stored
  // unchecked, because font() and border() test the range themselves.
  if (fillId >= 0 && fillId < static_cast<int>(fills.size())) xf.fill = fills[fillId];
  xf.borderId = xlsx_xml::intAttribute(kPart, xml, "borderId", 0);
  while (xml.readNextStartElement()) {
    if (xml.name() == u"alignment") {
      xf.horizontal = xlsx_xml::attribute(xml, "horizontal");
      // The defaults "general" and "bottom" are stored as empty, the same as when the attribute is
      // missing.
      if (xf.horizontal == u"general") xf.horizontal.clear();
      xf.vertical = xlsx_xml::attribute(xml, "vertical");
      if (xf.vertical == u"bottom") xf.vertical.clear();
      xf.wrap = xlsx_xml::boolAttribute(xml, "wrapText", false);
    }
    xml.skipCurrentElement();
  }
  return xf;
}

}  // namespace

// The root element is entered without checking its name. Lists are then told apart by their
// element name, which matters because cell formats and cell style records both consist of <xf>
// elements.
XlsxStyleSheet XlsxStyleSheet::parse(const QByteArray& bytes, const QStringList& themeColors) {
  XlsxStyleSheet sheet;
  QXmlStreamReader xml(bytes);
  // Each list's records, read by `readOne`; other elements inside it are skipped.
  const auto readList = [&xml](QStringView record, const auto& readOne) {
    // readOne must consume its record up to the end tag; otherwise this loop would go on inside
    // the record and take its children for list entries.
    while (xml.readNextStartElement()) {
      if (xml.name() == record) {
        readOne();
      } else {
        xml.skipCurrentElement();
      }
    }
  };
  if (xml.readNextStartElement()) {
    while (xml.readNextStartElement()) {
      const auto name = xml.name();
      if (name == u"numFmts") {
        readList(u"numFmt", [&] {
          sheet.numFmts_.insert(xlsx_xml::intAttribute(kPart, xml, "numFmtId", 0),
                                xlsx_xml::attribute(xml, "formatCode"));
          // The other record readers reach the end tag by themselves; this one reads only
          // attributes and has to skip there.
          xml.skipCurrentElement();
        });
      } else if (name == u"fonts") {
        readList(u"font", [&] { sheet.fonts_.push_back(readFont(xml, themeColors)); });
      } else if (name == u"fills") {
        readList(u"fill", [&] { sheet.fills_.push_back(readFill(xml, themeColors)); });
      } else if (name == u"borders") {
        readList(u"border", [&] { sheet.borders_.push_back(readBorder(xml, themeColors)); });
      } else if (name == u"cellXfs") {
        readList(u"xf", [&] { sheet.xfs_.push_back(readXf(xml, sheet.fills_)); });
      } else {
        // Cell style records and differential formats do not style cells directly.
        xml.skipCurrentElement();
      }
    }
  }
  // An XML error makes readNextStartElement return false, so the loops unwind without a message
  // and the error is reported here.
  xlsx_xml::checkWellFormed(kPart, xml);
  return sheet;
}

// The file's own codes come first and can override a built-in id. Without an override id 10 gives
// "0.00%", and an id known to neither gives "General".
QString XlsxStyleSheet::numberFormat(int xfIndex) const {
  const int id = xf(xfIndex).numFmtId;
  if (const auto it = numFmts_.constFind(id); it != numFmts_.constEnd()) return *it;
  const QString builtin = builtinNumberFormat(id);
  return builtin.isEmpty() ? QStringLiteral("General") : builtin;
}

const XlsxStyleSheet::CellXf& XlsxStyleSheet::xf(int xfIndex) const {
  // Static because the caller gets a reference, which must stay valid after the return.
  static const CellXf fallback;
  if (xfIndex < 0 || xfIndex >= static_cast<int>(xfs_.size())) return fallback;
  // This reference points into the style sheet's own list and lasts no longer than the style
  // sheet.
  return xfs_[xfIndex];
}

const XlsxStyleSheet::Font& XlsxStyleSheet::font(int fontId) const {
  static const Font fallback;
  if (fontId < 0 || fontId >= static_cast<int>(fonts_.size())) return fallback;
  return fonts_[fontId];
}

const XlsxStyleSheet::Border& XlsxStyleSheet::border(int borderId) const {
  static const Border fallback;
  if (borderId < 0 || borderId >= static_cast<int>(borders_.size())) return fallback;
  return borders_[borderId];
}

// Covers the ids that files may use without defining them. The numbering has gaps, and an id in a
// gap gives an empty string, which numberFormat turns into "General".
QString XlsxStyleSheet::builtinNumberFormat(int id) {
  switch (id) {
    case 0:
      return QStringLiteral("General");
    case 1:
      return QStringLiteral("0");
    case 2:
      return QStringLiteral("0.00");
    case 3:
      return QStringLiteral("#,##0");
    case 4:
      return QStringLiteral("#,##0.00");
    case 9:
      return QStringLiteral("0%");
    case 10:
      return QStringLiteral("0.00%");
    case 11:
      return QStringLiteral("0.00E+00");
    case 12:
      return QStringLiteral("# ?/?");
    case 13:
      return QStringLiteral("# ?\?/?\?");
    case 14:
      return QStringLiteral("yyyy-mm-dd");
    case 15:
      return QStringLiteral("d-mmm-yy");
    case 16:
      return QStringLiteral("d-mmm");
    case 17:
      return QStringLiteral("mmm-yy");
    case 18:
      return QStringLiteral("h:mm AM/PM");
    case 19:
      return QStringLiteral("h:mm:ss AM/PM");
    case 20:
      return QStringLiteral("h:mm");
    case 21:
      return QStringLiteral("h:mm:ss");
    case 22:
      return QStringLiteral("yyyy-mm-dd h:mm");
    case 37:
      return QStringLiteral("#,##0 ;(#,##0)");
    case 38:
      return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39:
      return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40:
      return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 45:
      return QStringLiteral("mm:ss");
    case 46:
      return QStringLiteral("[h]:mm:ss");
    case 47:
      return QStringLiteral("mmss.0");
    case 48:
      return QStringLiteral("##0.0E+0");
    case 49:
      return QStringLiteral("@");
    default:
      return {};
  }
}

// paletteColor is called with 1 to 56: indexes 0 and 8 both give 1, 7 and 15 give 8, and 63 gives
// 56. Negative indexes and those above 65 give no colour.
std::optional<QString> XlsxStyleSheet::indexedColor(int index) {
  // The legacy 64-colour palette: the first eight colours again, then the standard 56; 64 and
  // 65 are the system's window text and background.
  if (index >= 0 && index < 64)
    return xlsx_codes::hexFromColor(paletteColor(index < 8 ? index + 1 : index - 7));
  if (index == 64) return QStringLiteral("000000");
  if (index == 65) return QStringLiteral("FFFFFF");
  return std::nullopt;
}

}  // namespace partwright::builtin::sheets
