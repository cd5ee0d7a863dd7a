/*
 * Walks the text with one position that both overloads of next share, so calls to them can be
 * mixed without losing or repeating a line.
 */
#include "readers/line_source.h"

#include <utility>

namespace partwright::readers {

LineSource::LineSource(QString text) : text_(std::move(text)) {}

bool LineSource::next(QStringView& line) {
  const qsizetype size = text_.size();
  if (position_ >= size) {
    return false;
  }
  const QChar* data = text_.constData();
  qsizetype end = position_;
  while (end < size && data[end] != u'\n' && data[end] != u'\r') {
    ++end;
  }
  line = QStringView(data + position_, end - position_);
  position_ = end;
  if (position_ < size) {
    // CR LF is stepped over as one line end, otherwise it would yield an extra empty line; two LF
    // in a row still give an empty line between them.
    const bool crlf =
        data[position_] == u'\r' && position_ + 1 < size && data[position_ + 1] == u'\n';
    position_ += crlf ? 2 : 1;
  }
  return true;
}

bool LineSource::next(QString& line) {
  QStringView view;
  if (!next(view)) {
    return false;
  }
  line = view.toString();
  return true;
}

}  // namespace partwright::readers
