#include "common/sort_key_column.h"

#include "common/parallel_chunks.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace partwright {

namespace {

enum class Kind : std::uint8_t { Number, Text, Bool, Empty };

// Cells are read in blocks of this many, each block with its own dictionary of the values it
// holds, so that long columns are read on every core; the dictionaries are joined afterwards.
constexpr std::size_t kBlockSize = 16384;
// Collating a text costs far more than reading a cell: fewer texts are worth a thread.
constexpr std::size_t kTextsPerCollator = 2048;

// -0 and 0 are the same number, and so one key.
double canonicalNumber(double number) { return number == 0 ? 0.0 : number; }

// Distinct numbers and texts, each under the position it was first met at.
class Dictionary {
 public:
  std::uint32_t textId(const QString& text) {
    const auto found = textIds_.constFind(text);
    if (found != textIds_.cend()) return *found;
    const auto id = static_cast<std::uint32_t>(texts_.size());
    textIds_.insert(text, id);
    texts_.push_back(text);
    return id;
  }

  std::uint32_t numberId(double number) {
    // NaN equals nothing, not even itself: it gets one fixed entry.
    if (std::isnan(number)) {
      if (!nanId_) nanId_ = addNumber(number);
      return *nanId_;
    }
    const auto found = numberIds_.find(number);
    if (found != numberIds_.end()) return found->second;
    const std::uint32_t id = addNumber(number);
    numberIds_.emplace(number, id);
    return id;
  }

  const std::vector<QString>& texts() const { return texts_; }
  const std::vector<double>& numbers() const { return numbers_; }

 private:
  std::uint32_t addNumber(double number) {
    numbers_.push_back(number);
    return static_cast<std::uint32_t>(numbers_.size() - 1);
  }

  QHash<QString, std::uint32_t> textIds_;
  std::vector<QString> texts_;
  std::unordered_map<double, std::uint32_t> numberIds_;
  std::optional<std::uint32_t> nanId_;
  std::vector<double> numbers_;
};

// One block of a column: its own dictionary, and where its ids stand in the joined one.
struct Block {
  Dictionary dictionary;
  std::vector<std::uint32_t> joinedTextIds;
  std::vector<std::uint32_t> joinedNumberIds;
};

// Runs WORK(block, begin, end) over the blocks of COUNT positions, on every core.
template <typename Work>
void forEachBlock(std::size_t count, Work work) {
  const std::size_t blocks = (count + kBlockSize - 1) / kBlockSize;
  forEachChunk(
      blocks,
      [&](std::size_t first, std::size_t last) {
        for (std::size_t b = first; b < last; ++b) {
          work(b, b * kBlockSize, std::min(count, (b + 1) * kBlockSize));
        }
      },
      1);
}

// Each cell's kind, and its value's id in its block's dictionary (booleans: 0 FALSE, 1 TRUE).
void readBlock(const std::vector<Value>& cells, std::size_t begin, std::size_t end, Block& block,
               std::vector<Kind>& kinds, std::vector<std::uint32_t>& ids) {
  for (std::size_t i = begin; i < end; ++i) {
    const Value& cell = cells[i];
    switch (cell.type()) {
      case Value::Type::Number:
        kinds[i] = Kind::Number;
        ids[i] = block.dictionary.numberId(canonicalNumber(cell.number()));
        break;
      case Value::Type::Text:
        // The sheet keeps no empty text: such a cell is empty.
        if (cell.text().isEmpty()) break;
        kinds[i] = Kind::Text;
        ids[i] = block.dictionary.textId(cell.text());
        break;
      case Value::Type::Bool:
        kinds[i] = Kind::Bool;
        ids[i] = cell.boolean() ? 1 : 0;
        break;
      case Value::Type::Empty:
        break;
    }
  }
}

Dictionary joinBlocks(std::vector<Block>& blocks) {
  Dictionary joined;
  for (Block& block : blocks) {
    for (const QString& text : block.dictionary.texts()) {
      block.joinedTextIds.push_back(joined.textId(text));
    }
    for (double number : block.dictionary.numbers()) {
      block.joinedNumberIds.push_back(joined.numberId(number));
    }
  }
  return joined;
}

// Dense ranks of distinct numbers by value. A sheet holds no NaN; should one come, it sorts after
// every number rather than breaking the order.
std::vector<std::uint32_t> numberRanks(const std::vector<double>& numbers) {
  std::vector<std::uint32_t> byValue(numbers.size());
  std::iota(byValue.begin(), byValue.end(), 0);
  std::sort(byValue.begin(), byValue.end(), [&](std::uint32_t a, std::uint32_t b) {
    if (std::isnan(numbers[a])) return false;
    return std::isnan(numbers[b]) || numbers[a] < numbers[b];
  });
  std::vector<std::uint32_t> rank(numbers.size());
  for (std::size_t i = 0; i < byValue.size(); ++i) rank[byValue[i]] = static_cast<std::uint32_t>(i);
  return rank;
}

std::vector<QByteArray> collationKeys(const std::vector<QString>& texts) {
  std::vector<QByteArray> keys(texts.size());
  // A collator is not shared between threads: each chunk opens its own.
  forEachChunk(
      texts.size(),
      [&](std::size_t begin, std::size_t end) {
        const SortCollator collator = makeSortCollator();
        for (std::size_t i = begin; i < end; ++i) keys[i] = collator.sortKey(texts[i]);
      },
      kTextsPerCollator);
  return keys;
}

// Dense ranks of distinct texts in the collation: texts the collation finds equal share a rank.
std::vector<std::uint32_t> textRanks(const std::vector<QString>& texts) {
  const std::vector<QByteArray> keys = collationKeys(texts);
  std::vector<std::uint32_t> byCollation(texts.size());
  std::iota(byCollation.begin(), byCollation.end(), 0);
  std::sort(byCollation.begin(), byCollation.end(),
            [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
  std::vector<std::uint32_t> rank(texts.size());
  std::uint32_t current = 0;
  for (std::size_t i = 0; i < byCollation.size(); ++i) {
    if (i > 0 && keys[byCollation[i - 1]] != keys[byCollation[i]]) ++current;
    rank[byCollation[i]] = current;
  }
  return rank;
}

std::uint32_t rankSpan(const std::vector<std::uint32_t>& ranks) {
  return ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end()) + 1;
}

}  // namespace

SortCollator makeSortCollator() { return SortCollator(); }

SortKeyColumn::SortKeyColumn(const std::vector<Value>& cells) : ranks_(cells.size()) {
  std::vector<Kind> kinds(cells.size(), Kind::Empty);
  std::vector<Block> blocks((cells.size() + kBlockSize - 1) / kBlockSize);
  forEachBlock(cells.size(), [&](std::size_t b, std::size_t begin, std::size_t end) {
    readBlock(cells, begin, end, blocks[b], kinds, ranks_);
  });
  const Dictionary joined = joinBlocks(blocks);
  const std::vector<std::uint32_t> numberRank = numberRanks(joined.numbers());
  const std::vector<std::uint32_t> textRank = textRanks(joined.texts());

  // Numbers first, then texts, then FALSE and TRUE, then empty cells.
  const auto firstText = static_cast<std::uint32_t>(numberRank.size());
  const std::uint32_t falseRank = firstText + rankSpan(textRank);
  emptyRank_ = falseRank + 2;
  forEachBlock(cells.size(), [&](std::size_t b, std::size_t begin, std::size_t end) {
    const Block& block = blocks[b];
    for (std::size_t i = begin; i < end; ++i) {
      std::uint32_t& rank = ranks_[i];
      switch (kinds[i]) {
        case Kind::Number:
          rank = numberRank[block.joinedNumberIds[rank]];
          break;
        case Kind::Text:
          rank = firstText + textRank[block.joinedTextIds[rank]];
          break;
        case Kind::Bool:
          rank = falseRank + rank;
          break;
        case Kind::Empty:
          rank = emptyRank_;
          break;
      }
    }
  });
}

int SortKeyColumn::compare(std::size_t a, std::size_t b, bool descending) const {
  const std::uint32_t x = ranks_[a];
  const std::uint32_t y = ranks_[b];
  if (x == emptyRank_ || y == emptyRank_) return (x == emptyRank_) - (y == emptyRank_);
  const int order = (x > y) - (x < y);
  return descending ? -order : order;
}

}  // namespace partwright
