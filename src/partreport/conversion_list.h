#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace partwright::partreport {

// The file name of the conversion list: the design name's base name with a real extension
// stripped (a last "." followed by ASCII letters and digits only, not at the start), the
// characters / \ : * ? " < > | and control characters replaced by "_", then ".rep";
// "default.rep" when the design has no name.
QString conversionListFileName(const QString& designName);

// The fixed-width text file that shows how the report read the values of its value-class parts:
// a title, an empty line, the column heads and a rule, then one line per kept part (designator,
// value text, true value, "Yes"/"No" for a changed value). It is kept in memory and written once,
// UTF-8 with CR LF line ends, atomically, in the program's own folder.
class ConversionList {
 public:
  // DESIGNNAME is the name the title shows ("Untitled" for a design without a name);
  // VALUEATTRIBUTENAME heads the second column.
  ConversionList(const QString& path, const QString& designName, const QString& valueAttributeName,
                 const QDateTime& now);

  void addLine(const QString& designator, const QString& valueText, const QString& trueValue);
  // Writes the file with the lines so far; throws FileError when it cannot be written.
  void write() const;

  const QString& path() const { return path_; }
  QString text() const;

 private:
  QString path_;
  QStringList lines_;
};

}  // namespace partwright::partreport
