#pragma once

#include "common/text_encoding.h"

#include <QString>

namespace partwright {

// Writes text to path in the encoding under AtomicFileWriter's rule: all or nothing, through
// symbolic links, never over a read-only file. The text is written as it stands; files the program
// makes from scratch get CR LF line ends from joinLinesCrLf. Throws FileError naming the path on
// any failure.
void writeTextFileAtomically(const QString& path, const QString& text,
                             TextEncoding encoding = TextEncoding::Utf8);

}  // namespace partwright
