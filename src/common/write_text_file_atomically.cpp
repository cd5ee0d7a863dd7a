/*
 * Encodes the whole text first, so an encoding failure ends the call before the writer runs.
 */
#include "common/write_text_file_atomically.h"

#include "common/atomic_file_writer.h"
#include "common/file_error.h"
#include "common/text_codec.h"

namespace partwright {

void writeTextFileAtomically(const QString& path, const QString& text, TextEncoding encoding) {
  QByteArray bytes;
  try {
    bytes = encodeText(text, encoding);
  } catch (const FileError& error) {
    // The codec's error carries no path, so it is rethrown with this one.
    throw FileError(path, error.reason());
  }
  writeFileAtomically(path, bytes);
}

}  // namespace partwright
