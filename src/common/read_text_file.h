#pragma once

#include "common/text_file.h"

#include <QString>

namespace partwright {

// The whole file at path, decoded by decodeText (UTF-8 when valid, GB18030 otherwise).
// Throws FileError naming the path when the file cannot be opened or read.
TextFile readTextFile(const QString& path);

}  // namespace partwright
