/*
 * Translates colours, border lines, alignments and the General number format between the engine's
 * numbers and the package's names. Each table is searched in both directions and the first match
 * wins, so one row defines both the reading and the writing of a name. Values without a row fall
 * back to a default instead of failing, which means some do not survive a round trip.
 */
#include "builtin/sheets/files/xlsx_format_codes.h"

#include "automation/spreadsheet/sheet_constants.h"

#include <array>

namespace partwright::builtin::sheets::xlsx_codes {

namespace align = automation::sheets::align;
namespace border = automation::sheets::border;

namespace {

// Reading looks up the name, writing the pair of line style and weight. A new row needs a pair of
// its own, or borderName will keep returning the earlier row.
struct BorderEntry {
  const char* name;
  int lineStyle;
  int weight;
};

// The package's line names with the line style and weight the spreadsheet reports for them.
constexpr std::array<BorderEntry, 13> kBorders{{
    {"thin", border::Continuous, border::Thin},
    {"medium", border::Continuous, border::Medium},
    {"thick", border::Continuous, border::Thick},
    {"hair", border::Continuous, border::Hairline},
    {"dashed", border::Dash, border::Thin},
    {"mediumDashed", border::Dash, border::Medium},
    {"dotted", border::Dot, border::Thin},
    {"double", border::Double, border::Thick},
    {"dashDot", border::DashDot, border::Thin},
    {"mediumDashDot", border::DashDot, border::Medium},
    {"dashDotDot", border::DashDotDot, border::Thin},
    {"mediumDashDotDot", border::DashDotDot, border::Medium},
    {"slantDashDot", border::SlantDashDot, border::Medium},
}};

struct AlignEntry {
  const char* name;
  int code;
};

// General has no row here and Bottom none in the vertical table: they are the fallbacks for
// reading, and writing gives them an empty name.
constexpr std::array<AlignEntry, 7> kHorizontal{{
    {"left", align::Left},
    {"center", align::Center},
    {"right", align::Right},
    {"fill", align::Fill},
    {"justify", align::Justify},
    {"centerContinuous", align::CenterAcrossSelection},
    {"distributed", align::Distributed},
}};

constexpr std::array<AlignEntry, 4> kVertical{{
    {"top", align::Top},
    {"center", align::Center},
    {"justify", align::Justify},
    {"distributed", align::Distributed},
}};

// Names are matched exactly, case included; a missing or unknown one yields the fallback.
template <size_t N>
int codeOf(const std::array<AlignEntry, N>& table, const QString& name, int fallback) {
  for (const auto& entry : table) {
    if (name == QLatin1StringView(entry.name)) return entry.code;
  }
  return fallback;
}

template <size_t N>
QString nameOf(const std::array<AlignEntry, N>& table, int code) {
  for (const auto& entry : table) {
    if (entry.code == code) return QString::fromLatin1(entry.name);
  }
  return {};
}

}  // namespace

std::optional<int> colorFromHex(const QString& rrggbb) {
  bool ok = false;
  const unsigned rgb = rrggbb.toUInt(&ok, 16);
  // The length test turns down what parses but is not six digits, such as an eight-digit value
  // with alpha.
  if (!ok || rrggbb.size() != 6) return std::nullopt;
  const int red = static_cast<int>((rgb >> 16) & 0xFF);
  const int green = static_cast<int>((rgb >> 8) & 0xFF);
  const int blue = static_cast<int>(rgb & 0xFF);
  // Red ends up in the low byte, the reverse of the hex text: "FF8000" gives 255 + 256 * 128 + 0 =
  // 33023.
  return red + 256 * green + 65536 * blue;
}

// Swaps red and blue back: 33023 gives 0xFF8000. Bits above the low 24 are dropped, so the hex
// text never grows past six digits.
int rgbFromColor(int color) {
  const int red = color & 0xFF;
  const int green = (color >> 8) & 0xFF;
  const int blue = (color >> 16) & 0xFF;
  return (red << 16) | (green << 8) | blue;
}

QString hexFromColor(int color) {
  // The zero padding matters for colours with little or no red: 16711680 is pure blue and must
  // give "0000FF", not "FF".
  return QStringLiteral("%1").arg(rgbFromColor(color), 6, 16, QLatin1Char('0')).toUpper();
}

BorderLine borderFromName(const QString& style, int color) {
  for (const auto& entry : kBorders) {
    if (style == QLatin1StringView(entry.name)) return {entry.lineStyle, entry.weight, color};
  }
  // An unknown style gives a default line, and the colour passed in is dropped with it.
  return {};
}

QString borderName(const BorderLine& line) {
  for (const auto& entry : kBorders) {
    // Both values must match. A Dash line with weight Thick has no row, so it is written as
    // "thick" below and reads back as Continuous.
    if (entry.lineStyle == line.lineStyle && entry.weight == line.weight) {
      return QString::fromLatin1(entry.name);
    }
  }
  // A line style with another weight: the weight decides, as the spreadsheet draws it.
  switch (line.weight) {
    case border::Medium:
      return QStringLiteral("medium");
    case border::Thick:
      return QStringLiteral("thick");
    case border::Hairline:
      return QStringLiteral("hair");
    default:
      return QStringLiteral("thin");
  }
}

int horizontalFromName(const QString& name) { return codeOf(kHorizontal, name, align::General); }
int verticalFromName(const QString& name) { return codeOf(kVertical, name, align::Bottom); }
QString horizontalName(int code) { return nameOf(kHorizontal, code); }
QString verticalName(int code) { return nameOf(kVertical, code); }

// An empty code counts as General too. "General" is matched in any case, the last spelling only
// exactly.
bool isGeneral(const QString& numberFormat) {
  return numberFormat.isEmpty() || numberFormat.compare(u"General", Qt::CaseInsensitive) == 0 ||
         numberFormat == QStringLiteral("G/通用格式");
}

}  // namespace partwright::builtin::sheets::xlsx_codes
