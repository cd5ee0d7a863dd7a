#pragma once

#include <QChar>
#include <QString>

#include <cstdint>

namespace partwright::convert {

// The ASCII characters a text holds, one bit each, and whether it holds any other character: a
// test in a few instructions that a text cannot contain every character of a set. Only a
// character outside ASCII needs the text itself to be sure.
class CharacterMask {
 public:
  static CharacterMask of(const QString& text) {
    CharacterMask mask;
    for (QChar c : text) mask.add(c);
    return mask;
  }

  void add(QChar c) {
    const char16_t code = c.unicode();
    if (code < 64) {
      low_ |= std::uint64_t{1} << code;
    } else if (code < 128) {
      high_ |= std::uint64_t{1} << (code - 64);
    } else {
      other_ = true;
    }
  }

  // Whether every ASCII character of REQUIRED is here, and some other character when REQUIRED
  // holds one.
  bool mayHoldAll(const CharacterMask& required) const {
    return (low_ & required.low_) == required.low_ && (high_ & required.high_) == required.high_ &&
           (other_ || !required.other_);
  }

 private:
  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
  bool other_ = false;
};

}  // namespace partwright::convert
