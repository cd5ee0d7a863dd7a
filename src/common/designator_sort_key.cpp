#include "common/designator_sort_key.h"

#include "common/parallel_chunks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace partwright {

namespace {

bool isPrefixDigit(char16_t c) { return c >= u'1' && c <= u'9'; }

// Upper-case letters A-Z and the four characters after them: the characters whose codes the key
// puts first.
bool isKeyLetter(char16_t code) { return code > 64 && code < 95; }

bool isAscii(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

char16_t asciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; }

void appendDecimal(std::string& digits, char16_t code) {
  char reversed[5];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + code % 10);
    code /= 10;
  } while (code > 0);
  while (count > 0) digits += reversed[--count];
}

// The key's digits, leading zeros kept, into DIGITS (cleared first, so one buffer serves a list).
// Designators are mostly ASCII, which is upper-cased here without a copy of the text.
void writeKeyDigits(const QString& designator, qsizetype longest, std::string& digits) {
  digits.clear();
  int letters = 0;
  int prefixDigitsSeen = 0;
  const auto add = [&](char16_t c) {
    if (letters == 0 && isPrefixDigit(c)) {
      ++prefixDigitsSeen;
      return;
    }
    appendDecimal(digits, c);
    if (isKeyLetter(c)) ++letters;
  };
  if (isAscii(designator)) {
    for (QChar c : designator) add(asciiUpper(c.unicode()));
  } else {
    for (QChar c : designator.toUpper()) add(c.unicode());
  }
  const qsizetype length = designator.size();
  if (length < longest || prefixDigitsSeen > 0) {
    const qsizetype zeros = 2 * ((longest - length) + prefixDigitsSeen);
    const std::size_t at = std::min(digits.size(), static_cast<std::size_t>(2 * letters));
    if (zeros > 0) digits.insert(at, static_cast<std::size_t>(zeros), '0');
  }
}

std::size_t leadingZeros(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? digits.size() : first;
}

// A whole list's keys as fixed-width numbers: every key padded with zeros in front to the widest
// key's digits and cut into words of 19 digits, most significant first, so that comparing the
// words compares the numbers.
class PackedKeys {
 public:
  explicit PackedKeys(const std::vector<QString>& designators) : count_(designators.size()) {
    qsizetype longest = 0;
    for (const QString& designator : designators) longest = std::max(longest, designator.size());
    words_ = (widestKey(designators, longest) + kDigitsPerWord - 1) / kDigitsPerWord;
    words_ = std::max<std::size_t>(words_, 1);
    packed_.resize(count_ * words_);
    forEachChunk(count_, [&](std::size_t begin, std::size_t end) {
      std::string digits;
      for (std::size_t i = begin; i < end; ++i) {
        if (designators[i].isEmpty()) continue;
        writeKeyDigits(designators[i], longest, digits);
        pack(digits, &packed_[i * words_]);
      }
    });
  }

  std::size_t words() const { return words_; }
  const std::uint64_t* key(std::size_t i) const { return &packed_[i * words_]; }
  bool equal(std::size_t a, std::size_t b) const {
    return std::equal(key(a), key(a) + words_, key(b));
  }
  // Compares the words after the first.
  bool restLess(std::size_t a, std::size_t b) const {
    return std::lexicographical_compare(key(a) + 1, key(a) + words_, key(b) + 1, key(b) + words_);
  }

 private:
  static constexpr std::size_t kDigitsPerWord = 19;  // 10^19 - 1 fits 64 bits

  // The width must be known before the first key is packed; building a key again costs less than
  // keeping every key's digits.
  static std::size_t widestKey(const std::vector<QString>& designators, qsizetype longest) {
    std::vector<std::size_t> widest(designators.size(), 0);
    forEachChunk(designators.size(), [&](std::size_t begin, std::size_t end) {
      std::string digits;
      for (std::size_t i = begin; i < end; ++i) {
        if (designators[i].isEmpty()) continue;
        writeKeyDigits(designators[i], longest, digits);
        widest[i] = digits.size() - leadingZeros(digits);
      }
    });
    return widest.empty() ? 0 : *std::max_element(widest.begin(), widest.end());
  }

  void pack(const std::string& digits, std::uint64_t* out) const {
    const std::size_t skip = leadingZeros(digits);
    const std::size_t width = words_ * kDigitsPerWord;
    std::size_t at = width - (digits.size() - skip);  // the padded position of the first digit
    for (std::size_t i = skip; i < digits.size(); ++i, ++at) {
      std::uint64_t& word = out[at / kDigitsPerWord];
      word = word * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    }
  }

  std::size_t count_;
  std::size_t words_ = 1;
  std::vector<std::uint64_t> packed_;
};

// A row with a key, under the key's first word.
struct KeyedRow {
  std::uint64_t lead;
  std::size_t row;
};

// Sorts ROWS by their first words, a byte at a time from the least significant (a radix sort,
// linear in the list); a byte all first words share needs no pass.
void sortByLead(std::vector<KeyedRow>& rows) {
  std::vector<KeyedRow> moved(rows.size());
  for (int shift = 0; shift < 64; shift += 8) {
    std::array<std::size_t, 256> start{};
    for (const KeyedRow& r : rows) ++start[(r.lead >> shift) & 0xFF];
    if (std::find(start.begin(), start.end(), rows.size()) != start.end()) continue;
    std::size_t sum = 0;
    for (std::size_t& s : start) sum += std::exchange(s, sum);
    for (const KeyedRow& r : rows) moved[start[(r.lead >> shift) & 0xFF]++] = r;
    rows.swap(moved);
  }
}

// Keys longer than one word: the rows with equal first words by the words after it.
void sortEqualLeadsByTheRest(const PackedKeys& keys, std::vector<KeyedRow>& rows) {
  for (auto first = rows.begin(); first != rows.end();) {
    auto last =
        std::find_if(first, rows.end(), [&](const KeyedRow& r) { return r.lead != first->lead; });
    std::sort(first, last,
              [&](const KeyedRow& a, const KeyedRow& b) { return keys.restLess(a.row, b.row); });
    first = last;
  }
}

}  // namespace

std::optional<std::string> designatorSortKey(const QString& designator, qsizetype longest) {
  if (designator.isEmpty()) return std::nullopt;
  std::string digits;
  digits.reserve(static_cast<std::size_t>(2 * std::max(longest, designator.size()) + 4));
  writeKeyDigits(designator, longest, digits);
  return digits.substr(leadingZeros(digits));
}

int compareSortKeys(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

std::vector<int> designatorKeyRanks(const std::vector<QString>& designators) {
  const PackedKeys keys(designators);
  std::vector<KeyedRow> rows;
  rows.reserve(designators.size());
  for (std::size_t i = 0; i < designators.size(); ++i) {
    if (!designators[i].isEmpty()) rows.push_back({keys.key(i)[0], i});
  }
  sortByLead(rows);
  if (keys.words() > 1) sortEqualLeadsByTheRest(keys, rows);

  std::vector<int> ranks(designators.size(), 0);
  int rank = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == 0 || !keys.equal(rows[i - 1].row, rows[i].row)) ++rank;
    ranks[rows[i].row] = rank;
  }
  return ranks;
}

}  // namespace partwright
