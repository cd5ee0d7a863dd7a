#include "common/equal_text_groups.h"

#include <gtest/gtest.h>

#include <QHash>

#include <vector>

namespace partwright {
namespace {

// One pass in list order: what the chunked grouping must give.
EqualTextGroups groupInListOrder(const std::vector<QString>& texts) {
  EqualTextGroups groups;
  QHash<QString, std::size_t> groupOfText;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto found = groupOfText.constFind(texts[i]);
    if (found == groupOfText.cend()) {
      found = groupOfText.insert(texts[i], groups.firstOfGroup.size());
      groups.firstOfGroup.push_back(i);
    }
    groups.groupOf.push_back(*found);
  }
  return groups;
}

// Texts that repeat within chunks and across them, some first seen only late in the list, with
// empty, null, non-ASCII and case-different texts (compared exactly).
std::vector<QString> mixedTexts(std::size_t count) {
  const QString kinds[] = {
      QStringLiteral("10K|0603"), QStringLiteral("10k|0603"),  QString(),
      QStringLiteral(""),         QStringLiteral("电阻|0402"), QStringLiteral("a|b|c")};
  std::vector<QString> texts;
  for (std::size_t i = 0; i < count; ++i) {
    if (i % 7 == 3) {
      texts.push_back(QStringLiteral("only%1").arg(i / 1000));  // a new text every 1000
    } else {
      texts.push_back(kinds[(i * 5 + i / 13) % std::size(kinds)]);
    }
  }
  return texts;
}

TEST(EqualTextGroups, ChunkedGroupsEqualOnePassInListOrder) {
  const struct {
    std::size_t count;
    std::size_t minimumChunk;
  } cases[] = {{0, 8192}, {1, 8192}, {50, 8192}, {50, 3}, {1000, 7}, {30011, 8192}};
  for (const auto& c : cases) {
    const std::vector<QString> texts = mixedTexts(c.count);
    const EqualTextGroups expected = groupInListOrder(texts);
    const EqualTextGroups groups = groupEqualTexts(
        texts.size(), [&](std::size_t i) { return texts[i]; }, c.minimumChunk);
    EXPECT_EQ(groups.groupOf, expected.groupOf) << c.count << " by " << c.minimumChunk;
    EXPECT_EQ(groups.firstOfGroup, expected.firstOfGroup) << c.count << " by " << c.minimumChunk;
  }
}

}  // namespace
}  // namespace partwright
