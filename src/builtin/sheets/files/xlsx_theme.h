#pragma once

#include <QByteArray>
#include <QStringList>

namespace partwright::builtin::sheets {

// The colour scheme of xl/theme/theme1.xml, in the order cell styles number theme colours:
// light 1, dark 1, light 2, dark 2, accents 1 to 6, hyperlink, followed hyperlink.
class XlsxTheme final {
 public:
  // The default Office colours when the package has no theme or the theme cannot be read: a
  // theme only colours cells, so a damaged one is no reason to refuse the workbook.
  static QStringList colors(const QByteArray* themeXml);
  static QStringList defaultColors();
};

}  // namespace partwright::builtin::sheets
