#include "convert/bom_classifier.h"

#include "common/cell_text.h"
#include "common/leading_number.h"
#include "common/round_half_even.h"
#include "common/wildcard_match.h"

#include <QHash>

namespace partwright::convert {

namespace {

const QString kTotal = QStringLiteral("Total:");

// A pattern with the characters that any text it matches must contain (those outside brackets
// and wildcards): a cheap test that spares most full matches.
struct Pattern {
  QString text;
  QString required;
};

std::vector<Pattern> preparePatterns(const QStringList& patterns) {
  std::vector<Pattern> prepared;
  for (const QString& pattern : patterns) {
    Pattern p{pattern, {}};
    bool inList = false;
    for (QChar c : pattern) {
      if (inList) {
        inList = c != u']';
      } else if (c == u'[') {
        inList = true;
      } else if (c != u'*' && c != u'?' && c != u'#' && !p.required.contains(c)) {
        p.required += c;
      }
    }
    prepared.push_back(std::move(p));
  }
  return prepared;
}

bool matchesAny(const QString& designator, const std::vector<Pattern>& patterns) {
  for (const Pattern& pattern : patterns) {
    bool possible = true;
    for (QChar c : pattern.required) {
      if (!designator.contains(c)) {
        possible = false;
        break;
      }
    }
    if (possible && wildcardMatch(designator, pattern.text)) return true;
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
  designators_.reserve(parts_.size());
  upperDesignators_.reserve(parts_.size());
  keys_.reserve(parts_.size());
  quantities_.reserve(parts_.size());
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const ClassifiedPart& part = parts_[i];
    designators_.push_back(cellText(part.designator));
    upperDesignators_.push_back(designators_.back().toUpper());
    keys_.push_back(cellText(part.value) + u'|' + cellText(part.footprint));
    quantities_.push_back(quantityOf(part.quantity));
    if (!designators_.back().isEmpty()) remaining_.push_back(i);
  }
}

std::optional<BomClassBlock> BomClassifier::takeClass(const ClassPass& pass) {
  BomClassBlock block{pass.name, 0, {}};
  QHash<QString, std::size_t> lineOfKey;
  std::vector<std::size_t> stillRemaining;
  stillRemaining.reserve(remaining_.size());
  double classQuantity = 0;
  const std::vector<Pattern> patterns = preparePatterns(pass.patterns);
  for (std::size_t i : remaining_) {
    if (patterns.empty() || !matchesAny(upperDesignators_[i], patterns)) {
      stillRemaining.push_back(i);
      continue;
    }
    const auto found = lineOfKey.constFind(keys_[i]);
    if (found != lineOfKey.cend()) {
      BomLine& line = block.lines[*found];
      line.designators += separator_ + designators_[i];
      line.quantity += quantities_[i];
    } else {
      lineOfKey.insert(keys_[i], block.lines.size());
      block.lines.push_back(
          {0, parts_[i].value, parts_[i].footprint, quantities_[i], designators_[i]});
    }
    classQuantity = roundHalfEven(classQuantity + quantities_[i]);
  }
  remaining_.swap(stillRemaining);
  block.quantity = static_cast<int>(classQuantity);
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
