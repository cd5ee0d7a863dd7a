#include "common/wildcard_pattern.h"

namespace partwright {

bool WildcardPattern::Token::matches(QChar c) const {
  switch (kind) {
    case Kind::AnyRun:
    case Kind::AnyOne:
      return true;
    case Kind::Digit:
      return c >= u'0' && c <= u'9';
    case Kind::Literal:
      return c == literal;
    case Kind::List:
      for (const auto& [low, high] : ranges) {
        if (c >= low && c <= high) return !negated;
      }
      return negated;
  }
  return false;
}

// Reads the list that starts after the "[" at pos and moves pos behind its "]". Returns nothing
// for "[]", which stands for no character; clears valid when the list is malformed.
std::optional<WildcardPattern::Token> WildcardPattern::parseList(const QString& pattern,
                                                                 qsizetype& pos, bool& valid) {
  Token token;
  token.kind = Token::Kind::List;
  if (pos < pattern.size() && pattern[pos] == u'!') {
    token.negated = true;
    ++pos;
  }
  // A "-" counts as a range mark only between two characters, so at either end it is literal.
  while (pos < pattern.size() && pattern[pos] != u']') {
    const QChar low = pattern[pos];
    if (pos + 2 < pattern.size() && pattern[pos + 1] == u'-' && pattern[pos + 2] != u']') {
      const QChar high = pattern[pos + 2];
      if (high < low) {
        valid = false;
        return std::nullopt;
      }
      token.ranges.emplace_back(low, high);
      pos += 3;
    } else {
      token.ranges.emplace_back(low, low);
      ++pos;
    }
  }
  if (pos >= pattern.size()) {
    valid = false;
    return std::nullopt;
  }
  ++pos;  // the "]"
  if (token.ranges.empty() && !token.negated) return std::nullopt;
  return token;
}

std::optional<WildcardPattern> WildcardPattern::parse(const QString& pattern) {
  std::vector<Token> tokens;
  qsizetype pos = 0;
  while (pos < pattern.size()) {
    const QChar c = pattern[pos++];
    Token token;
    if (c == u'*') {
      // Runs of "*" mean the same as one.
      if (!tokens.empty() && tokens.back().kind == Token::Kind::AnyRun) continue;
      token.kind = Token::Kind::AnyRun;
    } else if (c == u'?') {
      token.kind = Token::Kind::AnyOne;
    } else if (c == u'#') {
      token.kind = Token::Kind::Digit;
    } else if (c == u'[') {
      bool valid = true;
      std::optional<Token> list = parseList(pattern, pos, valid);
      if (!valid) return std::nullopt;
      if (!list) continue;
      token = std::move(*list);
    } else {
      token.literal = c;
    }
    tokens.push_back(std::move(token));
  }
  return WildcardPattern(std::move(tokens));
}

// Every token but "*" takes exactly one character, so retrying from the last "*" with one more
// character swallowed finds a match when there is one, in time proportional to text × pattern.
bool WildcardPattern::matches(const QString& text) const {
  std::size_t t = 0;
  qsizetype i = 0;
  std::optional<std::size_t> starToken;
  qsizetype starText = 0;
  while (i < text.size()) {
    if (t < tokens_.size() && tokens_[t].kind == Token::Kind::AnyRun) {
      starToken = t++;
      starText = i;
    } else if (t < tokens_.size() && tokens_[t].matches(text[i])) {
      ++t;
      ++i;
    } else if (starToken) {
      t = *starToken + 1;
      i = ++starText;
    } else {
      return false;
    }
  }
  while (t < tokens_.size() && tokens_[t].kind == Token::Kind::AnyRun) ++t;
  return t == tokens_.size();
}

}  // namespace partwright
