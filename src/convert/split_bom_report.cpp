/*
 * Builds the rows of the split report in memory from the sorted part list. splitBomReport() reads
 * each part's class and split value, chooses between one section and two, and feeds the part sets
 * to a single ReportBuilder. The builder appends section, class and group lines in report order,
 * going back to update counts and designators as more parts match, and finish() copies the lines
 * into the table with a parallel list of kinds.
 */
#include "convert/split_bom_report.h"

#include "common/cell_text.h"

#include <QHash>

namespace partwright::convert {

namespace {

constexpr int kValue = 2;
constexpr int kFootprint = 3;
constexpr int kDesignator = 5;
constexpr int kClass = 6;
constexpr int kSide = 8;
constexpr int kMounting = 12;

struct ModeRules {
  int column;
  QString first;
  QString second;
  QString firstTitle;
  QString secondTitle;
};

ModeRules rulesFor(SplitMode mode) {
  if (mode == SplitMode::Side) {
    return {kSide, QStringLiteral("Top"), QStringLiteral("Bottom"), QStringLiteral("Top Part:"),
            QStringLiteral("Bottom Part:")};
  }
  return {kMounting, QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("SMT Part:"),
          QStringLiteral("DIP Part:")};
}

// The title of the only section: named after the first part's split value.
QString singleTitle(const ValueTable& parts, SplitMode mode) {
  // Reads row 1, so the caller must make sure that the list has at least one part.
  if (mode == SplitMode::Side) return cellText(parts.at(1, kSide)) + QStringLiteral(" Part:");
  const bool smd = cellText(parts.at(1, kMounting)) == QStringLiteral("Yes");
  return (smd ? QStringLiteral("SMD") : QStringLiteral("DIP")) + QStringLiteral("  Part:");
}

struct PartRow {
  int row;  // in parts
  QString partClass;
  QString split;
};

class ReportBuilder {
 public:
  ReportBuilder(const ValueTable& parts, const QString& separator)
      : parts_(parts), separator_(separator) {}

  // Lines other than groups fill only columns A and D; a class line gets its count in D once its
  // parts are counted.
  void addRow(SplitRowKind kind, Value a, Value d) {
    Row row{kind, {std::move(a), Value(), Value(), std::move(d), Value()}};
    rows_.push_back(std::move(row));
  }

  // One block per class of the order, over the given parts.
  void addClassBlocks(const std::vector<PartRow>& set) {
    for (const QString& name : bomClassOrder()) {
      // A fresh map for each class and each call, so equal parts never merge across classes or
      // sections.
      QHash<QString, std::size_t> groups;
      // The index the class line will have if the class has a part. The line is added at the first
      // match, and its count is written after the loop; a class without parts adds nothing and
      // this index stays unused.
      const std::size_t classLine = rows_.size();
      int count = 0;
      for (const PartRow& part : set) {
        if (part.partClass != name) continue;
        ++count;
        if (count == 1) addRow(SplitRowKind::ClassLine, Value(name), Value());
        const QString value = cellText(parts_.at(part.row, kValue));
        const QString footprint = cellText(parts_.at(part.row, kFootprint));
        // The split value matters in a single section over all parts: 10K in 0603 with R1 and R2
        // on "Top" and R3 with no side gives two lines, one with quantity 2 and one with 1.
        const QString key = value + u'-' + footprint + u'-' + part.split;
        const QString designator = cellText(parts_.at(part.row, kDesignator));
        const auto found = groups.constFind(key);
        if (found != groups.constEnd()) {
          Row& group = rows_[*found];
          group.cells[3] = Value(group.cells[3].number() + 1);
          group.names += separator_ + designator;
          continue;
        }
        // Stores the index rather than a pointer, because rows_ may move its elements as it grows.
        groups.insert(key, rows_.size());
        rows_.push_back({SplitRowKind::Group,
                         {Value(++runningNumber_), parts_.at(part.row, kValue),
                          parts_.at(part.row, kFootprint), Value(1), Value()},
                         designator});
      }
      if (count > 0) rows_[classLine].cells[3] = Value(count);
    }
  }

  SplitBomReport finish() {
    SplitBomReport report;
    report.rows = ValueTable(static_cast<int>(rows_.size()), 5);
    report.kinds.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      for (int c = 0; c < 5; ++c) report.rows.at(r, c + 1) = rows_[i].cells[c];
      // Designators grow in names while parts are merged, so column E is filled only here, and
      // only for group lines.
      if (rows_[i].kind == SplitRowKind::Group) report.rows.at(r, 5) = Value(rows_[i].names);
      report.kinds.push_back(rows_[i].kind);
    }
    return report;
  }

 private:
  struct Row {
    SplitRowKind kind;
    Value cells[5];
    QString names{};
  };

  // Both are references: the list and the separator must outlive the builder.
  const ValueTable& parts_;
  const QString& separator_;
  std::vector<Row> rows_;
  // Kept across addClassBlocks() calls, so the second section goes on counting where the first
  // stopped.
  int runningNumber_ = 0;
};

}  // namespace

const std::vector<QString>& bomClassOrder() {
  static const std::vector<QString> order = {
      QStringLiteral("Chip"),       QStringLiteral("Resister"), QStringLiteral("Capacitor"),
      QStringLiteral("Inductance"), QStringLiteral("FB"),       QStringLiteral("Diode"),
      QStringLiteral("Triode"),     QStringLiteral("Crystal"),  QStringLiteral("Connector"),
      QStringLiteral("Switch"),     QStringLiteral("Jack"),     QStringLiteral("Fuse"),
      QStringLiteral("Antenna"),    QStringLiteral("Jumper"),   QStringLiteral("SMT-MARK"),
      QStringLiteral("Test"),       QStringLiteral("Unknow")};
  return order;
}

SplitBomReport splitBomReport(const ValueTable& parts, SplitMode mode, const QString& separator) {
  const ModeRules rules = rulesFor(mode);
  std::vector<PartRow> all;
  std::vector<PartRow> first;
  std::vector<PartRow> second;
  all.reserve(static_cast<std::size_t>(parts.rows()));
  for (int r = 1; r <= parts.rows(); ++r) {
    QString partClass = cellText(parts.at(r, kClass));
    // "Unknow" is in the class order, so parts without a class still get a block.
    if (partClass.isEmpty()) partClass = QStringLiteral("Unknow");
    PartRow part{r, partClass, cellText(parts.at(r, rules.column))};
    if (part.split == rules.first) first.push_back(part);
    if (part.split == rules.second) second.push_back(part);
    all.push_back(std::move(part));
  }

  ReportBuilder builder(parts, separator);
  const int n = parts.rows();
  // One empty side is enough to fall back to a single section over all parts, including those
  // whose split value is neither of the two. With two sections such parts are in neither, but the
  // total still counts them.
  if (first.empty() || second.empty()) {
    builder.addRow(SplitRowKind::Section, Value(n > 0 ? singleTitle(parts, mode) : QString()),
                   Value(n));
    builder.addClassBlocks(all);
  } else {
    builder.addRow(SplitRowKind::Section, Value(rules.firstTitle),
                   Value(static_cast<int>(first.size())));
    builder.addClassBlocks(first);
    builder.addRow(SplitRowKind::Section, Value(rules.secondTitle),
                   Value(static_cast<int>(second.size())));
    builder.addClassBlocks(second);
  }
  builder.addRow(SplitRowKind::Total, Value("Total:"), Value(n));
  return builder.finish();
}

}  // namespace partwright::convert
