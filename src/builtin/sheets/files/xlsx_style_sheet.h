#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace partwright::builtin::sheets {

// The parts of xl/styles.xml that the engine keeps, as the file states them. Colours are
// RRGGBB, already resolved from indexed and theme references.
class XlsxStyleSheet final {
 public:
  struct Font {
    QString name = QStringLiteral("Calibri");
    double size = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<QString> color;
  };
  struct BorderSide {
    QString style;  // the package format's name ("thin", "medium", ...); empty means none
    std::optional<QString> color;
  };
  struct Border {
    BorderSide left, right, top, bottom;
  };
  struct CellXf {
    int numFmtId = 0;
    int fontId = 0;
    std::optional<QString> fill;
    int borderId = 0;
    QString horizontal;  // "left", "center", "right", ... or empty for general
    QString vertical;    // "top", "center", ... or empty for bottom
    bool wrap = false;
  };

  // Parses styles.xml; `themeColors` are the theme's colours by theme index (see XlsxTheme).
  // Throws AutomationError on malformed XML.
  static XlsxStyleSheet parse(const QByteArray& xml, const QStringList& themeColors);

  // The number format code of the cell style `xfIndex` ("General" for the default).
  QString numberFormat(int xfIndex) const;
  const CellXf& xf(int xfIndex) const;
  const Font& font(int fontId) const;
  const Border& border(int borderId) const;
  int xfCount() const { return static_cast<int>(xfs_.size()); }

  // The number format code of a built-in id; empty when the id names none.
  static QString builtinNumberFormat(int id);
  // The colour of a legacy palette index, RRGGBB.
  static std::optional<QString> indexedColor(int index);

 private:
  QHash<int, QString> numFmts_;
  std::vector<Font> fonts_;
  std::vector<std::optional<QString>> fills_;
  std::vector<Border> borders_;
  std::vector<CellXf> xfs_;
};

}  // namespace partwright::builtin::sheets
