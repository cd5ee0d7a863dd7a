#pragma once

#include "common/text_file.h"

#include <QByteArray>
#include <QString>

namespace partwright {

// The characters of a file's bytes: UTF-8 when the bytes are valid UTF-8 (a UTF-8 byte-order
// mark is dropped and remembered), GB18030 otherwise (its byte-order mark 84 31 95 33 likewise).
// Pure ASCII reads as UTF-8. Throws FileError (with an empty path) only when the system offers no
// GB18030 converter.
TextFile decodeText(const QByteArray& bytes);

// The bytes of a text in the given encoding, with the byte-order mark the encoding asks for.
QByteArray encodeText(const QString& text, TextEncoding encoding);

}  // namespace partwright
