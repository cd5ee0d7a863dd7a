#include "convert/bom_classifier.h"

#include "common/cell_text.h"
#include "common/equal_text_groups.h"
#include "common/leading_number.h"
#include "common/parallel_chunks.h"
#include "common/round_half_even.h"
#include "common/wildcard_pattern.h"
#include "common/wildcard_pattern_error.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace partwright::convert {

namespace {

const QString kTotal = QStringLiteral("Total:");
constexpr std::size_t kNoLine = std::numeric_limits<std::size_t>::max();

// A pattern with the characters that any text it matches must contain (those outside brackets
// and wildcards): a cheap test that spares most full matches.
struct Pattern {
  QString text;
  // None for a malformed pattern, which throws only once a designator gets as far as the full
  // match, as it always has.
  std::optional<WildcardPattern> compiled;
  CharacterMask required;
  QString requiredOutsideAscii;  // each once
};

std::vector<Pattern> preparePatterns(const QStringList& patterns) {
  std::vector<Pattern> prepared;
  for (const QString& pattern : patterns) {
    Pattern p{pattern, WildcardPattern::parse(pattern), {}, {}};
    bool inList = false;
    for (QChar c : pattern) {
      if (inList) {
        inList = c != u']';
      } else if (c == u'[') {
        inList = true;
      } else if (c != u'*' && c != u'?' && c != u'#') {
        p.required.add(c);
        if (c.unicode() >= 128 && !p.requiredOutsideAscii.contains(c)) p.requiredOutsideAscii += c;
      }
    }
    prepared.push_back(std::move(p));
  }
  return prepared;
}

bool mayMatch(const QString& designator, const CharacterMask& characters, const Pattern& pattern) {
  if (!characters.mayHoldAll(pattern.required)) return false;
  return std::all_of(pattern.requiredOutsideAscii.cbegin(), pattern.requiredOutsideAscii.cend(),
                     [&](QChar c) { return designator.contains(c); });
}

bool matchesAny(const QString& designator, const CharacterMask& characters,
                const std::vector<Pattern>& patterns) {
  for (const Pattern& pattern : patterns) {
    if (!mayMatch(designator, characters, pattern)) continue;
    if (!pattern.compiled) throw WildcardPatternError(pattern.text);
    if (pattern.compiled->matches(designator)) return true;
  }
  return false;
}

// A quantity cell counts with the number its text begins with: "2 pcs" is 2, empty is 0.
double quantityOf(const Value& cell) {
  return cell.isNumber() ? cell.number() : leadingNumber(cellText(cell));
}

}  // namespace

BomClassifier::BomClassifier(std::vector<ClassifiedPart> parts, QString separator)
    : parts_(std::move(parts)), separator_(std::move(separator)) {
  const std::size_t count = parts_.size();
  designators_.resize(count);
  upperDesignators_.resize(count);
  upperCharacters_.resize(count);
  quantities_.resize(count);
  std::vector<QString> keys(count);
  forEachChunk(count, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) keys[i] = preparePart(i);
  });
  EqualTextGroups groups = groupEqualTexts(keys);
  keyGroups_ = std::move(groups.groupOf);
  keyGroupCount_ = groups.firstOfGroup.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!designators_[i].isEmpty()) remaining_.push_back(i);
  }
}

QString BomClassifier::preparePart(std::size_t i) {
  const ClassifiedPart& part = parts_[i];
  designators_[i] = cellText(part.designator);
  upperDesignators_[i] = designators_[i].toUpper();
  upperCharacters_[i] = CharacterMask::of(upperDesignators_[i]);
  quantities_[i] = quantityOf(part.quantity);
  return cellText(part.value) + u'|' + cellText(part.footprint);
}

std::vector<char> BomClassifier::matchRemaining(const QStringList& patternTexts) const {
  std::vector<char> matched(remaining_.size(), 0);
  const std::vector<Pattern> patterns = preparePatterns(patternTexts);
  if (patterns.empty()) return matched;
  forEachChunk(remaining_.size(), [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      const std::size_t i = remaining_[k];
      matched[k] = matchesAny(upperDesignators_[i], upperCharacters_[i], patterns);
    }
  });
  return matched;
}

std::vector<std::size_t> BomClassifier::takeMatching(const QStringList& patterns) {
  const std::vector<char> matched = matchRemaining(patterns);
  std::vector<std::size_t> taken;
  std::vector<std::size_t> stillRemaining;
  stillRemaining.reserve(remaining_.size());
  for (std::size_t k = 0; k < remaining_.size(); ++k) {
    (matched[k] ? taken : stillRemaining).push_back(remaining_[k]);
  }
  remaining_.swap(stillRemaining);
  return taken;
}

std::vector<std::size_t> BomClassifier::openLines(const std::vector<std::size_t>& taken,
                                                  std::vector<BomLine>& lines) const {
  std::vector<std::size_t> lineOfKey(keyGroupCount_, kNoLine);
  std::vector<std::size_t> lineOfTaken(taken.size());
  for (std::size_t k = 0; k < taken.size(); ++k) {
    const std::size_t i = taken[k];
    std::size_t& line = lineOfKey[keyGroups_[i]];
    if (line == kNoLine) {
      line = lines.size();
      lines.push_back({0, parts_[i].value, parts_[i].footprint, 0, {}});
    }
    lineOfTaken[k] = line;
  }
  return lineOfTaken;
}

void BomClassifier::fillLines(const std::vector<std::size_t>& taken,
                              const std::vector<std::size_t>& lineOfTaken,
                              std::vector<BomLine>& lines) const {
  // The parts of each line side by side, in list order: line l holds [start[l], start[l + 1]).
  std::vector<std::size_t> start(lines.size() + 1, 0);
  for (std::size_t line : lineOfTaken) ++start[line + 1];
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<std::size_t> partsByLine(taken.size());
  std::vector<std::size_t> next(start.begin(), start.end() - 1);
  for (std::size_t k = 0; k < taken.size(); ++k) partsByLine[next[lineOfTaken[k]]++] = taken[k];

  // A chunk of lines is worth a thread once it holds about as many parts as forEachChunk's
  // own minimum.
  constexpr std::size_t kPartsWorthAThread = 8192;
  const std::size_t minimumLines = std::max<std::size_t>(
      1, kPartsWorthAThread * lines.size() / std::max<std::size_t>(1, taken.size()));
  forEachChunk(
      lines.size(),
      [&](std::size_t begin, std::size_t end) {
        for (std::size_t l = begin; l < end; ++l) {
          fillLine(lines[l], &partsByLine[start[l]], start[l + 1] - start[l]);
        }
      },
      minimumLines);
}

void BomClassifier::fillLine(BomLine& line, const std::size_t* parts, std::size_t count) const {
  line.quantity = quantities_[parts[0]];
  for (std::size_t k = 1; k < count; ++k) line.quantity += quantities_[parts[k]];
  if (count == 1) {
    line.designators = designators_[parts[0]];
    return;
  }
  qsizetype length = separator_.size() * static_cast<qsizetype>(count - 1);
  for (std::size_t k = 0; k < count; ++k) length += designators_[parts[k]].size();
  line.designators.reserve(length);
  line.designators += designators_[parts[0]];
  for (std::size_t k = 1; k < count; ++k) {
    line.designators += separator_;
    line.designators += designators_[parts[k]];
  }
}

// The quantity is rounded after every part, in list order, as the running count always was.
double BomClassifier::classQuantity(const std::vector<std::size_t>& taken) const {
  double quantity = 0;
  for (std::size_t i : taken) quantity = roundHalfEven(quantity + quantities_[i]);
  return quantity;
}

std::optional<BomClassBlock> BomClassifier::takeClass(const ClassPass& pass) {
  BomClassBlock block{pass.name, 0, {}};
  const std::vector<std::size_t> taken = takeMatching(pass.patterns);
  fillLines(taken, openLines(taken, block.lines), block.lines);
  block.quantity = static_cast<int>(classQuantity(taken));
  grandQuantity_ += block.quantity;

  if (pass.name == kTotal) {
    block.quantity = grandQuantity_;
    return block;
  }
  if (block.quantity < 1) return std::nullopt;
  for (BomLine& line : block.lines) line.number = ++runningNumber_;
  return block;
}

std::vector<BomClassBlock> classifyBom(std::vector<ClassifiedPart> parts, int prefixDigitCount,
                                       const QString& separator) {
  BomClassifier classifier(std::move(parts), separator);
  std::vector<BomClassBlock> written;
  for (const ClassPass& pass : componentClassPasses(prefixDigitCount)) {
    if (std::optional<BomClassBlock> block = classifier.takeClass(pass)) {
      written.push_back(std::move(*block));
    }
  }
  return written;
}

}  // namespace partwright::convert
