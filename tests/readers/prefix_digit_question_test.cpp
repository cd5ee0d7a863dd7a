#include "readers/prefix_digit_question.h"

#include <gtest/gtest.h>

#include <optional>

namespace partwright::readers {
namespace {

struct AnswerCase {
  std::optional<QString> answer;
  std::optional<int> count;  // no value: the earlier count stays
};

TEST(PrefixDigitQuestionTest, AnswersGiveCounts) {
  const AnswerCase cases[] = {
      {std::nullopt, 0},          // Cancel
      {QString(), 0},             // empty answer
      {"2", 2},                   //
      {" 3 ", 3},                 // blanks around a number
      {"2.5", 2},                 // half to even
      {"3.5", 4},                 //
      {"-1", -1},                 // below 1: no classification, but stored
      {"1e1", 10},                //
      {"32767", 32767},           //
      {"-32768", -32768},         //
      {"32767.5", std::nullopt},  // rounds out of range
      {"40000", std::nullopt},    //
      {"abc", std::nullopt},      //
      {"2x", std::nullopt},       //
      {"1,5", std::nullopt},      //
      {" ", std::nullopt},        // not empty, not a number
  };
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(prefixDigitCountFromAnswer(c.answer), c.count)
        << (c.answer ? c.answer->toStdString() : "<cancel>");
  }
}

}  // namespace
}  // namespace partwright::readers
