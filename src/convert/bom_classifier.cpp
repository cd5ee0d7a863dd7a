#include "convert/bom_classifier.h"

#include "common/cell_text.h"
#include "common/equal_text_groups.h"
#include "common/leading_number.h"
#include "common/parallel_chunks.h"
#include "common/release_in_chunks.h"
#include "common/round_half_even.h"
#include "common/wildcard_pattern.h"
#include "common/wildcard_pattern_error.h"
#include "convert/character_mask.h"

#include <algorithm>
#include <limits>

namespace partwright::convert {

namespace {

const QString kTotal = QStringLiteral("Total:");
constexpr std::size_t kNoLine = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kNoPass = std::numeric_limits<std::size_t>::max();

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

// Parts of one class share a line when their value "|" footprint texts are equal, exactly as
// they stand.
QString lineKey(const ClassifiedPart& part) {
  const QString value = cellText(part.value);
  const QString footprint = cellText(part.footprint);
  QString key;
  key.reserve(value.size() + 1 + footprint.size());
  key += value;
  key += u'|';
  key += footprint;
  return key;
}

}  // namespace

BomClassifier::BomClassifier(std::vector<ClassifiedPart> parts, QString separator)
    : parts_(std::move(parts)), separator_(std::move(separator)) {
  const std::size_t count = parts_.size();
  quantities_.resize(count);
  forEachChunk(count, [this](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) quantities_[i] = quantityOf(parts_[i].quantity);
  });
  EqualTextGroups groups =
      groupEqualTexts(count, [this](std::size_t i) { return lineKey(parts_[i]); });
  keyGroups_ = std::move(groups.groupOf);
  keyGroupCount_ = groups.firstOfGroup.size();
}

BomClassifier::~BomClassifier() { releaseInChunks(parts_); }

std::vector<std::vector<std::size_t>> BomClassifier::partsByPass(
    const std::vector<ClassPass>& passes) const {
  std::vector<std::vector<Pattern>> patterns;
  for (const ClassPass& pass : passes) patterns.push_back(preparePatterns(pass.patterns));
  // Taking the classes one after the other leaves a part to the first pass that matches it, so
  // each part's pass can be found on its own.
  std::vector<std::size_t> passOf(parts_.size(), kNoPass);
  forEachChunk(parts_.size(), [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const QString designator = cellText(parts_[i].designator);
      if (designator.isEmpty()) continue;
      const QString upper = designator.toUpper();
      const CharacterMask characters = CharacterMask::of(upper);
      for (std::size_t p = 0; p < patterns.size(); ++p) {
        if (matchesAny(upper, characters, patterns[p])) {
          passOf[i] = p;
          break;
        }
      }
    }
  });
  std::vector<std::vector<std::size_t>> taken(passes.size());
  for (std::size_t i = 0; i < passOf.size(); ++i) {
    if (passOf[i] != kNoPass) taken[passOf[i]].push_back(i);
  }
  return taken;
}

std::vector<std::vector<std::size_t>> BomClassifier::openLines(
    const std::vector<std::size_t>& taken, std::vector<BomLine>& lines) const {
  std::vector<std::size_t> lineOfKey(keyGroupCount_, kNoLine);
  std::vector<std::vector<std::size_t>> partsOfLine;
  for (std::size_t i : taken) {
    std::size_t& line = lineOfKey[keyGroups_[i]];
    if (line == kNoLine) {
      line = lines.size();
      lines.push_back({0, parts_[i].value, parts_[i].footprint, 0, {}});
      partsOfLine.emplace_back();
    }
    partsOfLine[line].push_back(i);
  }
  return partsOfLine;
}

void BomClassifier::fillLine(BomLine& line, const std::vector<std::size_t>& parts) const {
  line.quantity = quantities_[parts.front()];
  for (std::size_t k = 1; k < parts.size(); ++k) line.quantity += quantities_[parts[k]];
  if (parts.size() == 1) {
    line.designators = cellText(parts_[parts.front()].designator);
    return;
  }
  std::vector<QString> designators;
  designators.reserve(parts.size());
  qsizetype length = separator_.size() * static_cast<qsizetype>(parts.size() - 1);
  for (std::size_t i : parts) {
    designators.push_back(cellText(parts_[i].designator));
    length += designators.back().size();
  }
  line.designators.reserve(length);
  line.designators += designators.front();
  for (std::size_t k = 1; k < designators.size(); ++k) {
    line.designators += separator_;
    line.designators += designators[k];
  }
}

void BomClassifier::fillLines(const std::vector<LineToFill>& lines, std::size_t partCount) const {
  // A chunk of lines is worth a thread once it holds about as many parts as forEachChunk's own
  // minimum.
  constexpr std::size_t kPartsWorthAThread = 8192;
  const std::size_t minimumLines = std::max<std::size_t>(
      1, kPartsWorthAThread * lines.size() / std::max<std::size_t>(1, partCount));
  forEachChunk(
      lines.size(),
      [&](std::size_t begin, std::size_t end) {
        for (std::size_t l = begin; l < end; ++l) fillLine(*lines[l].line, *lines[l].parts);
      },
      minimumLines);
}

// The quantity is rounded after every part, in list order, as the running count always was.
double BomClassifier::classQuantity(const std::vector<std::size_t>& taken) const {
  double quantity = 0;
  for (std::size_t i : taken) quantity = roundHalfEven(quantity + quantities_[i]);
  return quantity;
}

std::vector<BomClassBlock> BomClassifier::classify(const std::vector<ClassPass>& passes) const {
  const std::vector<std::vector<std::size_t>> taken = partsByPass(passes);
  std::vector<BomClassBlock> written;
  written.reserve(passes.size());
  std::vector<std::vector<std::vector<std::size_t>>> partsOfLines;
  partsOfLines.reserve(passes.size());
  int grandQuantity = 0;
  for (std::size_t p = 0; p < passes.size(); ++p) {
    BomClassBlock block{passes[p].name, static_cast<int>(classQuantity(taken[p])), {}};
    grandQuantity += block.quantity;
    if (block.name == kTotal) {
      block.quantity = grandQuantity;
    } else if (block.quantity < 1) {
      continue;
    }
    partsOfLines.push_back(openLines(taken[p], block.lines));
    written.push_back(std::move(block));
  }

  // The blocks stand where they will stay: their lines are filled all at once.
  std::vector<LineToFill> lines;
  std::size_t partCount = 0;
  int runningNumber = 0;
  for (std::size_t b = 0; b < written.size(); ++b) {
    for (std::size_t l = 0; l < written[b].lines.size(); ++l) {
      BomLine& line = written[b].lines[l];
      if (written[b].name != kTotal) line.number = ++runningNumber;
      lines.push_back({&line, &partsOfLines[b][l]});
      partCount += partsOfLines[b][l].size();
    }
  }
  fillLines(lines, partCount);
  return written;
}

std::vector<BomClassBlock> classifyBom(std::vector<ClassifiedPart> parts, int prefixDigitCount,
                                       const QString& separator) {
  return BomClassifier(std::move(parts), separator)
      .classify(componentClassPasses(prefixDigitCount));
}

}  // namespace partwright::convert
