#pragma once

#include <QString>

namespace partwright {

// One line of a text with the line end that closed it ("\r\n", "\r", "\n", or empty for a last
// line without one), so that a rewrite can give unchanged lines back exactly.
struct TextLine {
  QString text;
  QString ending;

  friend bool operator==(const TextLine&, const TextLine&) = default;
};

}  // namespace partwright
