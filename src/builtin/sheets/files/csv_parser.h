#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace partwright::builtin::sheets {

// Splits comma-separated text into records of fields, as the common spreadsheet programs read a
// .csv file: a field that starts with a double quote runs to the matching quote ("" stands for
// one quote, line ends inside are kept); records end at CR LF, LF or CR; a final line end adds
// no empty record.
class CsvParser final {
 public:
  static std::vector<QStringList> parse(const QString& text);
};

}  // namespace partwright::builtin::sheets
