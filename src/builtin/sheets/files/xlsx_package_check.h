#pragma once

#include <QString>

namespace partwright::builtin::sheets {

// Checks a freshly written .xlsx package before it may replace the user's file: it opens as a
// zip archive, holds the parts every workbook needs and one worksheet per sheet, and every part
// inflates to its stated size with a correct checksum and, for XML, runs to the closing tag of
// its root. A full file system that the writing library did not notice leaves a package that
// fails here. Each part is read from the file in chunks and not kept, and no XML is parsed: the
// check costs one inflate of the package and a few hundred kilobytes of memory.
class XlsxPackageCheck final {
 public:
  // Throws FileError naming PATH and what is wrong.
  static void verify(const QString& path, int sheetCount);
};

}  // namespace partwright::builtin::sheets
