/*
 * Turns file bytes into text and back, trying UTF-8 first and GB18030 when that fails. Decoding
 * strips a byte-order mark and records it in the encoding; encoding puts it back from there, so
 * the two functions must agree on the marks.
 */
#include "common/text_codec.h"

#include "common/file_error.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace partwright {

namespace {

const QByteArray& utf8Bom() {
  static const QByteArray bom("\xEF\xBB\xBF", 3);
  return bom;
}

const QByteArray& gb18030Bom() {
  static const QByteArray bom("\x84\x31\x95\x33", 4);
  return bom;
}

constexpr const char* kGb18030 = "GB18030";

// The BOM is handled here, so the converters pass a leading U+FEFF through unchanged; stateless,
// so that bytes cut off at the end count as invalid instead of waiting for more.
constexpr QStringConverter::Flags kKeepBom =
    QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;

// The path stays empty because only bytes are known here; a caller that knows the path can add it.
void requireGb18030(bool valid) {
  if (!valid) throw FileError(QString(), QStringLiteral("no GB18030 converter on this system"));
}

}  // namespace

TextFile decodeText(const QByteArray& bytes) {
  TextFile file;
  const bool utf8HasBom = bytes.startsWith(utf8Bom());
  QStringDecoder utf8(QStringConverter::Utf8, kKeepBom);
  // The result must be a QString at once: decode() returns a lazy object, and hasError() tells
  // nothing until it has been converted.
  QString text = utf8.decode(utf8HasBom ? bytes.mid(utf8Bom().size()) : bytes);
  if (!utf8.hasError()) {
    file.text = std::move(text);
    file.encoding = utf8HasBom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
    return file;
  }

  // A file with this mark gets here because its first byte, 84, cannot start a UTF-8 character.
  const bool gbHasBom = bytes.startsWith(gb18030Bom());
  QStringDecoder gb(kGb18030, kKeepBom);
  requireGb18030(gb.isValid());
  file.text = gb.decode(gbHasBom ? bytes.mid(gb18030Bom().size()) : bytes);
  file.encoding = gbHasBom ? TextEncoding::Gb18030WithBom : TextEncoding::Gb18030;
  file.hadInvalidBytes = gb.hasError();
  return file;
}

QByteArray encodeText(const QString& text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return text.toUtf8();
    case TextEncoding::Utf8WithBom:
      return utf8Bom() + text.toUtf8();
    case TextEncoding::Gb18030:
    case TextEncoding::Gb18030WithBom: {
      QStringEncoder gb(kGb18030, kKeepBom);
      requireGb18030(gb.isValid());
      QByteArray bytes = gb.encode(text);
      return encoding == TextEncoding::Gb18030WithBom ? gb18030Bom() + bytes : bytes;
    }
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return text.toUtf8();
}

}  // namespace partwright
