/*
 * Checks wildcardMatch against a table of texts and patterns, then checks that malformed patterns
 * are refused. A pattern must cover the whole text and letter case counts. isValidWildcardPattern
 * and the exception from wildcardMatch have to agree on what is malformed.
 */
#include "common/wildcard_match.h"

#include "common/wildcard_pattern_error.h"

#include <gtest/gtest.h>

namespace partwright {
namespace {

// An empty bracket pair matches no character at all, so "a[]b" fits "ab", while "[!]" takes
// exactly one character of any kind. A hyphen at either edge of a bracket is literal, and #
// accepts ASCII digits only. The last row has many ways to share out the letters among the stars
// before the missing c decides it.
TEST(WildcardMatch, MatchesTheWholeText) {
  const struct {
    const char* text;
    const char* pattern;
    bool expected;
  } cases[] = {
      {"R12", "R*", true},
      {"XR12", "R*", false},
      {"R", "R*", true},
      {"", "*", true},
      {"", "", true},
      {"a", "", false},
      {"", "?", false},
      {"ab", "?", false},
      {"ab", "a?", true},
      {"C1", "[CE]#*", true},
      {"E9X", "[CE]#*", true},
      {"CX", "[CE]#*", false},
      {"D1", "[CE]#*", false},
      {"R1A", "*[!0-9]*", true},
      {"123", "*[!0-9]*", false},
      {"r1", "R*", false},
      {"LED1", "*E*", true},
      {"abcabd", "*abd", true},
      {"aXbXc", "a*b*c", true},
      {"aXbX", "a*b*c", false},
      {"a*b", "a[*]b", true},
      {"aXb", "a[*]b", false},
      {"a?b", "a[?]b", true},
      {"a#", "a[#]", true},
      {"a[", "a[[]", true},
      {"a]", "a]", true},
      {"-", "[-a]", true},
      {"-", "[a-]", true},
      {"b", "[a-]", false},
      {"!", "[a!]", true},
      {"m", "[a-cx-z]", false},
      {"y", "[a-cx-z]", true},
      {"b", "[!a-c]", false},
      {"ab", "a[]b", true},
      {"x", "[!]", true},
      {"", "[!]", false},
      {"5", "#", true},
      {"x", "#", false},
      {"٣", "#", false},
      {"100nF", "*NF*", false},
      {"电阻10K", "电阻*", true},
      {"a", "***a***", true},
      {"aaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*c", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wildcardMatch(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.expected)
        << c.text << " Like " << c.pattern;
  }
}

// A bracket left open or a range running backwards is malformed; a range of one character, as in
// [a-a], and a lone closing bracket are not.
TEST(WildcardMatch, MalformedPatternsThrowAndAreReported) {
  for (const char* pattern : {"[", "a[bc", "*[!", "[z-a]", "[9-0]"}) {
    EXPECT_FALSE(isValidWildcardPattern(pattern)) << pattern;
    EXPECT_THROW(wildcardMatch("abc", pattern), WildcardPatternError) << pattern;
  }
  for (const char* pattern : {"]", "[a-a]", "[]", "a*?#[!x]"}) {
    EXPECT_TRUE(isValidWildcardPattern(pattern)) << pattern;
  }
}

}  // namespace
}  // namespace partwright
