#pragma once

#include <QString>

#include <utility>

namespace partwright::automation::pads {
class Document;
}

namespace partwright::partreport {

// What the two entries "Part SMT" and "Part Layer" make different in one report run: the split
// question, the two pass keys, the placement-list column compared with them, and the text above
// each block of a split report.
class GroupingMode {
 public:
  enum class Kind { SmdFlag, Layer };

  static const GroupingMode& smdFlag();
  static const GroupingMode& layer();

  Kind kind() const { return kind_; }
  // The split question: two lines joined by a line feed.
  QString splitQuestion() const;
  // The first and the second pass key, each possibly empty. The layer mode reads the board's
  // electrical layers of type 1 in ascending number; only the first two count.
  std::pair<QString, QString> passKeys(automation::pads::Document& document) const;
  // The 1-based placement-list column compared with the pass key: "SMD" or "layer".
  int passKeyColumn() const;
  // Column A of a block's group header row.
  QString groupText(const QString& passKey) const;

 private:
  explicit GroupingMode(Kind kind) : kind_(kind) {}

  Kind kind_;
};

}  // namespace partwright::partreport
