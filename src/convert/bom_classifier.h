#pragma once

#include "common/value.h"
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
  BomClassifier(const BomClassifier&) = delete;
  BomClassifier& operator=(const BomClassifier&) = delete;
  ~BomClassifier();

  // Takes the classes of PASSES in order and returns the blocks to write, their lines numbered
  // across them. A class whose quantity is below 1 is not written (its parts stay taken).
  // "Total:" takes no part and writes the closing block.
  std::vector<BomClassBlock> classify(const std::vector<ClassPass>& passes) const;

 private:
  // A line of a written block and its parts, in list order.
  struct LineToFill {
    BomLine* line;
    const std::vector<std::size_t>* parts;
  };

  // Per pass, the parts it takes, in list order.
  std::vector<std::vector<std::size_t>> partsByPass(const std::vector<ClassPass>& passes) const;
  // Opens a line for each key in the order of its first part; returns each line's parts.
  std::vector<std::vector<std::size_t>> openLines(const std::vector<std::size_t>& taken,
                                                  std::vector<BomLine>& lines) const;
  // Joins each line's designators and sums its quantities, both in list order.
  void fillLines(const std::vector<LineToFill>& lines, std::size_t partCount) const;
  void fillLine(BomLine& line, const std::vector<std::size_t>& parts) const;
  double classQuantity(const std::vector<std::size_t>& taken) const;

  std::vector<ClassifiedPart> parts_;
  QString separator_;
  // Per part, the group of its line key among all parts.
  std::vector<std::size_t> keyGroups_;
  std::size_t keyGroupCount_ = 0;
  std::vector<double> quantities_;
};

// All passes of componentClassPasses(prefixDigitCount) in order: the blocks to write.
std::vector<BomClassBlock> classifyBom(std::vector<ClassifiedPart> parts, int prefixDigitCount,
                                       const QString& separator);

}  // namespace partwright::convert
