#pragma once

#include <QString>
#include <QStringMatcher>

namespace partwright::bomeditor {

// The test "*" + NEEDLE + "*" of WildcardMatch, prepared once for a scan over many texts. A
// needle without wildcard characters is a plain containment, which is what nearly every search
// text is; any other needle goes through the full wildcard rule.
class ContainsPattern {
 public:
  explicit ContainsPattern(const QString& needle);

  bool test(const QString& text) const;
  // The same test, first ruled out by the text's textSignature where it can be.
  bool test(const QString& text, quint64 textSignature) const {
    if ((signature_ & ~textSignature) != 0) return false;
    return test(text);
  }

 private:
  QString pattern_;
  QStringMatcher matcher_;
  bool plain_ = true;
  bool empty_ = false;
  quint64 signature_ = 0;  // of a plain needle; 0 (no pruning) for a wildcard pattern
};

}  // namespace partwright::bomeditor
