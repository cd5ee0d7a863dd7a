#include "common/write_text_file_atomically.h"

#include "common/file_error.h"
#include "common/text_codec.h"

#include <QSaveFile>

namespace partwright {

void writeTextFileAtomically(const QString& path, const QString& text, TextEncoding encoding) {
  QByteArray bytes;
  try {
    bytes = encodeText(text, encoding);
  } catch (const FileError& error) {
    throw FileError(path, error.reason());
  }
  // QSaveFile writes beside the target and renames over it on commit; without the direct-write
  // fallback, a folder that allows no temporary file makes the write fail instead of half-write.
  QSaveFile file(path);
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) throw FileError(path, file.errorString());
  if (file.write(bytes) != bytes.size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    throw FileError(path, reason);
  }
  if (!file.commit()) throw FileError(path, file.errorString());
}

}  // namespace partwright
