#pragma once

#include <QString>

namespace partwright::builtin::sheets {

// Checks a freshly written .xlsx package before it may replace the user's file: it opens as a
// zip archive, holds the parts every workbook needs and one worksheet per sheet, and every part
// inflates with a correct checksum and, for XML, runs to the closing tag of its root. A full
// file system that the writing library did not notice leaves a package that fails here.
class XlsxPackageCheck final {
 public:
  // Throws FileError naming PATH and what is wrong.
  static void verify(const QString& path, int sheetCount);
};

}  // namespace partwright::builtin::sheets
