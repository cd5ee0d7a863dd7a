/*
 * Loads all bytes of a file, then decodes them; a decoding error is rethrown with the path added.
 */
#include "common/read_text_file.h"

#include "common/file_error.h"
#include "common/text_codec.h"

#include <QFile>

namespace partwright {

TextFile readTextFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw FileError(path, file.errorString());
  const QByteArray bytes = file.readAll();
  // readAll returns no error status, so a broken read shows only here.
  if (file.error() != QFileDevice::NoError) throw FileError(path, file.errorString());
  try {
    return decodeText(bytes);
  } catch (const FileError& error) {
    throw FileError(path, error.reason());
  }
}

}  // namespace partwright
