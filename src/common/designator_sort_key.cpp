#include "common/designator_sort_key.h"

#include <algorithm>

namespace partwright {

namespace {

bool isPrefixDigit(QChar c) { return c >= u'1' && c <= u'9'; }

// Upper-case letters A-Z and the four characters after them: the characters whose codes the key
// puts first.
bool isKeyLetter(char16_t code) { return code > 64 && code < 95; }

}  // namespace

std::optional<std::string> designatorSortKey(const QString& designator, qsizetype longest) {
  if (designator.isEmpty()) return std::nullopt;
  const QString upper = designator.toUpper();
  std::string digits;
  digits.reserve(static_cast<std::size_t>(2 * std::max(longest, upper.size()) + 4));
  int letters = 0;
  int prefixDigitsSeen = 0;
  for (QChar c : upper) {
    if (letters == 0 && isPrefixDigit(c)) {
      ++prefixDigitsSeen;
      continue;
    }
    digits += std::to_string(c.unicode());
    if (isKeyLetter(c.unicode())) ++letters;
  }
  const qsizetype length = designator.size();
  if (length < longest || prefixDigitsSeen > 0) {
    const qsizetype zeros = 2 * ((longest - length) + prefixDigitsSeen);
    const std::size_t at = std::min(digits.size(), static_cast<std::size_t>(2 * letters));
    if (zeros > 0) digits.insert(at, static_cast<std::size_t>(zeros), '0');
  }
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? std::string() : digits.substr(first);
}

int compareSortKeys(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

std::vector<int> designatorKeyRanks(const std::vector<QString>& designators) {
  qsizetype longest = 0;
  for (const QString& designator : designators) longest = std::max(longest, designator.size());

  std::vector<std::optional<std::string>> keys;
  keys.reserve(designators.size());
  for (const QString& designator : designators) {
    keys.push_back(designatorSortKey(designator, longest));
  }

  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i]) order.push_back(i);
  }
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return compareSortKeys(*keys[a], *keys[b]) < 0; });

  std::vector<int> ranks(designators.size(), 0);
  int rank = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i == 0 || compareSortKeys(*keys[order[i - 1]], *keys[order[i]]) != 0) ++rank;
    ranks[order[i]] = rank;
  }
  return ranks;
}

}  // namespace partwright
