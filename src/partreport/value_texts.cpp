/*
 * Checks, reads and rewrites value texts, working on the head and leaving the suffix alone.
 * isValidValueText() decides by letter count and letter position whether a head fits a unit kind;
 * parseValueText() then splits it at a unit letter and calls itself for both sides. The parser
 * knows nothing of the unit kind and takes more forms than the check allows, so the check has to
 * come first. The other functions put the unit letters in normal case and compare the text read
 * with the one printed.
 */
#include "partreport/value_texts.h"

#include "partreport/value_conversion_error.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

namespace partwright::partreport {

namespace {

// Results of a split are cut to this, and an unreadable side counts as this much.
constexpr double kCeiling = 1e20;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Only ASCII letters change case: positions must stay where they were, and the letters outside
// the Latin alphabet are no unit letters anyway.
QString asciiLower(const QString& text) {
  QString result = text;
  for (QChar& c : result) {
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
  }
  return result;
}

QString asciiUpper(const QString& text) {
  QString result = text;
  for (QChar& c : result) {
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  }
  return result;
}

// 1-based position of the first occurrence, 0 when absent.
int positionOf(const QString& text, QChar c) { return static_cast<int>(text.indexOf(c)) + 1; }

// Whatever is no digit, point or question mark counts, so a blank or a minus sign uses up a letter
// too and makes the head fail the unit match.
int letterCount(const QString& head) {
  int count = 0;
  for (QChar c : head) {
    if (!isDigit(c) && c != u'.' && c != u'?') ++count;
  }
  return count;
}

struct KindUnits {
  QString oneLetter[5];
  QString twoLetters[4];
};

// The units are in lower case because the heads are lowered before they are compared. Slots left
// over in the arrays stay empty texts, which the loops must skip.
std::optional<KindUnits> unitsOf(const QString& unitKind) {
  if (unitKind == u"R") return KindUnits{{"u", "m", "r", "k"}, {"ur", "mr", "kr"}};
  if (unitKind == u"C") return KindUnits{{"p", "n", "u", "m", "f"}, {"pf", "nf", "uf", "mf"}};
  if (unitKind == u"H") return KindUnits{{"u", "m", "h"}, {"uh", "mh"}};
  if (unitKind == u"A") return KindUnits{{"u", "m", "a"}, {"ua", "ma"}};
  return std::nullopt;
}

bool validTwoLetterHead(const QString& head, const KindUnits& units) {
  const int length = static_cast<int>(head.size());
  const int point = positionOf(head, u'.');
  // Refuses a unit with nothing before it ("uF") and a point right before the unit: in "4.uF" the
  // point is at 2 = 4 - 2, while "4.7uF" has it at 2 and passes.
  if (length <= 2 || point == length - 2) return false;
  for (const QString& suffix : units.twoLetters) {
    // Without the test for an empty slot every head would pass, since any text ends with the empty
    // text.
    if (!suffix.isEmpty() && head.endsWith(suffix)) return true;
  }
  return false;
}

bool validOneLetterHead(const QString& head, const KindUnits& units) {
  const int length = static_cast<int>(head.size());
  const int point = positionOf(head, u'.');
  // The length test also keeps the 0 that positionOf() gives for an absent letter from matching
  // length - 1 below.
  if (length <= 1 || point == length) return false;
  for (const QString& unit : units.oneLetter) {
    if (unit.isEmpty()) continue;
    const int at = positionOf(head, unit.at(0));
    // The letter comes last, as in "10K"; "10.K" is refused for the point before it.
    if (at == length && point != length - 1) return true;
    // The letter stands where a decimal point would, with one character after it: "4K7" passes,
    // "K7" is too short, and "4K75" fits neither case.
    if (at == length - 1 && length > 2) return true;
  }
  return false;
}

enum class NumberRead { Number, NotANumber, OutOfRange };

// A text of digits and at most one point, with at least one digit ("5.", ".5", "007").
NumberRead readNumber(const QString& text, double& number) {
  int digits = 0;
  int points = 0;
  std::string ascii;
  ascii.reserve(static_cast<std::size_t>(text.size()));
  // Signs and exponents are turned away here, because from_chars would accept "-5" or "1e5". What
  // gets through is ASCII, so the narrowing to char loses nothing.
  for (QChar c : text) {
    if (isDigit(c)) {
      ++digits;
    } else if (c == u'.') {
      ++points;
    } else {
      return NumberRead::NotANumber;
    }
    ascii.push_back(static_cast<char>(c.unicode()));
  }
  if (digits == 0 || points > 1) return NumberRead::NotANumber;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), number);
  if (error == std::errc::result_out_of_range) return NumberRead::OutOfRange;
  if (error != std::errc() || end != ascii.data() + ascii.size()) return NumberRead::NotANumber;
  return NumberRead::Number;
}

[[noreturn]] void failConversion(NumberRead read) {
  throw ValueConversionError(read == NumberRead::OutOfRange ? QStringLiteral("Overflow")
                                                            : QStringLiteral("Type mismatch"));
}

double numberAtDepthZero(const QString& text) {
  double number = 0;
  const NumberRead read = readNumber(text, number);
  if (read != NumberRead::Number) failConversion(read);
  return number;
}

// A bare number at depth 0: three digits not ending in "0" are a code of two figures and a
// power of ten (104 = 10 x 10^4; 9 and 8 stand for 0.1 and 0.01).
double bareNumber(const QString& text, double unit) {
  // 470 ends in 0 and stays 470, while 472 is 47 x 10^2 = 4700 and 479 is 47 x 0.1 = 4.7, each
  // times the unit.
  if (text.contains(u'.') || text.size() != 3 || text.at(2) == u'0') {
    return numberAtDepthZero(text) * unit;
  }
  const double figure = numberAtDepthZero(text.left(2));
  const QChar d = text.at(2);
  if (!isDigit(d)) failConversion(NumberRead::NotANumber);
  double multiplier = 0;
  if (d == u'9') {
    multiplier = 0.1;
  } else if (d == u'8') {
    multiplier = 0.01;
  } else {
    multiplier = std::pow(10.0, d.unicode() - u'0');
  }
  return figure * multiplier * unit;
}

struct UnitLetter {
  char16_t letter;
  bool exactCase;  // "m" and "M" tell milli from mega by their case
  double leftScale;
  double leftScale2;  // a second factor, applied after the first (1 when none)
  double rightScale;
  double rightScale2;
};

// In the order in which the letters are tried.
const std::array<UnitLetter, 10>& unitLetters() {
  // The right scale is a tenth of the left one, which fits a single digit after the letter: 4K7 =
  // 4 x 1000 + 7 x 100 = 4700. "m" has to come before R, F, H and A, because the sides of a split
  // are passed on in upper case: split at R first, 10mR would leave 10M and read as mega.
  static const std::array<UnitLetter, 10> letters = {{
      {u'P', false, 1e-12, 1, 0.1, 1e-12},
      {u'K', false, 1e3, 1, 1e2, 1},
      {u'N', false, 1e3, 1e-12, 1e2, 1e-12},
      {u'U', false, 1e6, 1e-12, 1e5, 1e-12},
      {u'm', true, 0.001, 1, 0.0001, 1},
      {u'M', true, 1e6, 1, 1e5, 1},
      {u'R', false, 1, 1, 0.1, 1},
      {u'F', false, 1, 1, 0.1, 1},
      {u'H', false, 1, 1, 0.1, 1},
      {u'A', false, 1, 1, 0.1, 1},
  }};
  return letters;
}

// A side read as a plain number isn't cut to the ceiling, so a product can still overflow; it then
// throws instead of passing as a merely large value.
double checked(double value) {
  if (std::isinf(value)) failConversion(NumberRead::OutOfRange);
  return value;
}

}  // namespace

QString valueHead(const QString& valueText) {
  const qsizetype slash = valueText.indexOf(u'/');
  return slash < 0 ? valueText : valueText.left(slash);
}

QString valueSuffix(const QString& valueText) {
  const qsizetype slash = valueText.indexOf(u'/');
  return slash < 0 ? QString() : valueText.mid(slash);
}

bool isValidValueText(const QString& valueText, const QString& unitKind) {
  const QString head = valueHead(valueText);
  // No value and an unknown value pass before the unit kind is looked at; parseValueText() reads
  // both as 0.
  if (head.isEmpty() || head == u"?") return true;
  const int question = positionOf(head, u'?');
  if (question > 0 && head.contains(u'.')) return false;
  if (question > 1) return false;
  // A question mark has to come first, with no point in the head and no digit after it: "?uF" can
  // pass for a capacitor, "?5" and "4?7" can't.
  if (question == 1 && head.size() > 1 && isDigit(head.at(1))) return false;
  const QString lower = asciiLower(head);
  const int letters = letterCount(lower);
  if (letters > 2) return false;
  const std::optional<KindUnits> units = unitsOf(unitKind);
  if (!units) return false;
  if (letters == 2) return validTwoLetterHead(lower, *units);
  if (letters == 1) return validOneLetterHead(lower, *units);
  return head != u".";
}

double parseValueText(const QString& head, int depth, double bareNumberUnit) {
  // Also ends the recursion: in "10K" the side after the letter is empty and adds 0.
  if (head.isEmpty() || head.startsWith(u'?')) return 0;
  const QString upper = asciiUpper(head);
  for (const UnitLetter& unit : unitLetters()) {
    // A position found in the head also fits the upper-case copy that is cut below, since
    // asciiUpper() changes no positions.
    const qsizetype at =
        unit.exactCase ? head.indexOf(QChar(unit.letter)) : upper.indexOf(QChar(unit.letter));
    if (at < 0) continue;
    // In 10uF the split is at U: the right side "F" splits again into two empty sides and gives 0,
    // the left side gives 10, and the result is 10 x 1e6 x 1e-12 = 1e-5.
    const double right = parseValueText(upper.mid(at + 1), depth + 1, bareNumberUnit);
    const double left = parseValueText(upper.left(at), depth + 1, bareNumberUnit);
    const double leftPart = checked(checked(left * unit.leftScale) * unit.leftScale2);
    const double rightPart = checked(checked(right * unit.rightScale) * unit.rightScale2);
    const double result = checked(leftPart + rightPart);
    return result > kCeiling ? kCeiling : result;
  }
  if (depth == 0) return bareNumber(upper, bareNumberUnit);
  // Below the top, a side that reads as no number (also one beyond the range of a double) counts
  // as the ceiling, so the whole value lands above every class limit.
  double number = 0;
  return readNumber(upper, number) == NumberRead::Number ? number : kCeiling;
}

QString normalizeUnitLetters(const QString& valueText) {
  QString head = valueHead(valueText);
  // "m" and "M" are left as they stand, because their case tells milli from mega.
  for (QChar& c : head) {
    switch (c.unicode()) {
      case u'P':
        c = u'p';
        break;
      case u'N':
        c = u'n';
        break;
      case u'U':
        c = u'u';
        break;
      case u'f':
        c = u'F';
        break;
      case u'h':
        c = u'H';
        break;
      case u'r':
        c = u'R';
        break;
      case u'a':
        c = u'A';
        break;
      case u'k':
        c = u'K';
        break;
      default:
        break;
    }
  }
  return head + valueSuffix(valueText);
}

QString valueChangedFlag(const QString& valueText, const QString& trueValue) {
  const QString no = QStringLiteral("No");
  const QString yes = QStringLiteral("Yes");
  if (valueText == trueValue) return no;
  const bool valueHasSlash = valueText.contains(u'/');
  const bool trueHasSlash = trueValue.contains(u'/');
  if (!valueHasSlash && !trueHasSlash) {
    // A true value that doesn't begin with the text as read was rewritten: 4700 to 4.7K is "Yes",
    // while 100 to 100R goes on to the unit letter test and gives "No".
    if (!trueValue.startsWith(valueText)) return yes;
    const QString rest = trueValue.mid(valueText.size());
    return (rest == u"R" || rest == u"H" || rest == u"A" || rest == u"F") ? no : yes;
  }
  if (valueHasSlash != trueHasSlash) return yes;
  if (valueSuffix(valueText) != valueSuffix(trueValue)) return yes;
  // The heads hold no "/", so this second call ends in the branch without suffixes: 10/1% and
  // 10R/1% give "No".
  return valueChangedFlag(valueHead(valueText), valueHead(trueValue));
}

}  // namespace partwright::partreport
