#pragma once

#include <QChar>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace partwright {

// A wildcard pattern read once, to test many texts against it without reading it again. It
// matches exactly as wildcardMatch (common/wildcard_match.h) describes.
class WildcardPattern {
 public:
  // Nothing for a pattern wildcardMatch refuses.
  static std::optional<WildcardPattern> parse(const QString& pattern);

  bool matches(const QString& text) const;

 private:
  struct Token {
    enum class Kind { AnyRun, AnyOne, Digit, Literal, List };
    Kind kind = Kind::Literal;
    QChar literal;
    bool negated = false;
    std::vector<std::pair<QChar, QChar>> ranges;  // inclusive; a single character is c-c

    bool matches(QChar c) const;
  };

  explicit WildcardPattern(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  static std::optional<Token> parseList(const QString& pattern, qsizetype& pos, bool& valid);

  std::vector<Token> tokens_;
};

}  // namespace partwright
