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

 private:
  QString pattern_;
  QStringMatcher matcher_;
  bool plain_ = true;
  bool empty_ = false;
};

}  // namespace partwright::bomeditor
