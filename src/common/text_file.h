#pragma once

#include "common/text_encoding.h"

#include <QString>

namespace partwright {

// A text file's content as read: the characters (without a byte-order mark), the encoding they
// came in, and whether some bytes fitted neither encoding. Such bytes read as U+FFFD, so writing
// the text back would not give them back.
struct TextFile {
  QString text;
  TextEncoding encoding = TextEncoding::Utf8;
  bool hadInvalidBytes = false;
};

}  // namespace partwright
