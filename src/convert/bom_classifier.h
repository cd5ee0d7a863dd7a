#pragma once

#include "common/value.h"
#include "convert/character_mask.h"
#include "convert/component_class_table.h"

#include <QString>

#include <optional>
#include <vector>

namespace partwright::convert {

// One part of the converted list, as the classification reads it.
struct ClassifiedPart {
  Value value;
  Value footprint;
  Value quantity;
  Value designator;
};

// One BOM line: the parts of one class with equal value and footprint text.
struct BomLine {
  int number = 0;  // numbered across the written classes
  Value value;
  Value footprint;
  double quantity = 0;
  QString designators;  // joined by the designator separator, in list order
};

// One written class: its title row and its lines. The closing "Total:" block has no lines and
// carries the sum of all class quantities.
struct BomClassBlock {
  QString name;
  int quantity = 0;
  std::vector<BomLine> lines;
};

// Takes the parts of a list class by class. A part goes to the first class, in the order the
// classes are taken, whose patterns its upper-cased designator matches; parts without a
// designator go to none. Lines keep the order of their first parts, designators list order.
class BomClassifier {
 public:
  BomClassifier(std::vector<ClassifiedPart> parts, QString separator);

  // Takes the class's parts out of the list. Returns the block to write, numbered on from the
  // blocks written before, or none when the class's quantity is below 1 (its parts stay taken).
  // "Total:" takes no part and always returns the closing block.
  std::optional<BomClassBlock> takeClass(const ClassPass& pass);

 private:
  // The texts of part i that every pass reads; returns its value "|" footprint key.
  QString preparePart(std::size_t i);
  // Per remaining part, in the order of remaining_, whether its designator matches a pattern.
  std::vector<char> matchRemaining(const QStringList& patterns) const;
  // Takes the parts whose designators match out of remaining_; returns them in list order.
  std::vector<std::size_t> takeMatching(const QStringList& patterns);
  // Opens a line for each key in the order of its first part; returns each taken part's line.
  std::vector<std::size_t> openLines(const std::vector<std::size_t>& taken,
                                     std::vector<BomLine>& lines) const;
  // Joins each line's designators and sums its quantities, both in list order.
  void fillLines(const std::vector<std::size_t>& taken, const std::vector<std::size_t>& lineOfTaken,
                 std::vector<BomLine>& lines) const;
  void fillLine(BomLine& line, const std::size_t* parts, std::size_t count) const;
  double classQuantity(const std::vector<std::size_t>& taken) const;

  std::vector<ClassifiedPart> parts_;
  QString separator_;
  std::vector<QString> designators_;
  std::vector<QString> upperDesignators_;
  std::vector<CharacterMask> upperCharacters_;  // of the upper-cased designators
  // Per part, the group of equal value "|" footprint keys (the texts exactly as they stand).
  std::vector<std::size_t> keyGroups_;
  std::size_t keyGroupCount_ = 0;
  std::vector<double> quantities_;
  std::vector<std::size_t> remaining_;
  int runningNumber_ = 0;
  int grandQuantity_ = 0;
};

// All passes of componentClassPasses(prefixDigitCount) in order: the blocks to write.
std::vector<BomClassBlock> classifyBom(std::vector<ClassifiedPart> parts, int prefixDigitCount,
                                       const QString& separator);

}  // namespace partwright::convert
