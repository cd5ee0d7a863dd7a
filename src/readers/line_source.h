#pragma once

#include <QString>
#include <QStringView>

namespace partwright::readers {

// The lines of a decoded text file, one at a time. A line ends at CR LF, CR or LF; the last line
// needs no line end, and a line end at the very end of the text opens no further line.
class LineSource {
 public:
  explicit LineSource(QString text);

  // The next line, without its line end; false once every line has been read.
  bool next(QString& line);
  // The same as a view into the text, valid while this source lives: a line that is only looked
  // at costs no copy.
  bool next(QStringView& line);
  bool atEnd() const { return position_ >= text_.size(); }

 private:
  QString text_;
  qsizetype position_ = 0;
};

}  // namespace partwright::readers
