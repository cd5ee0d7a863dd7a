#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace partwright::builtin::sheets {

// Read-only view of a zip archive held in memory: the package of an .xlsx file. Entry names
// compare without case, as the package format asks.
class ZipArchive final {
 public:
  // Throws AutomationError when the bytes are not a readable zip archive.
  explicit ZipArchive(const QByteArray& bytes);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // The entry's uncompressed bytes; no value when there is no such entry. Throws AutomationError
  // when the entry is damaged or breaks one of the bounds below.
  std::optional<QByteArray> read(const QString& name) const;

  // The names of all entries, in the archive's order. Throws AutomationError for a damaged
  // directory.
  QStringList entryNames() const;

  // A zip bomb must be refused before it exhausts memory or time. No entry expands beyond
  // maxEntrySize; all reads together expand to at most maxTotalSize; and an entry beyond
  // ratioFloor may expand at most maxRatio times its compressed size (real package parts stay
  // far below that; a bomb's run of one repeated element goes far beyond).
  static constexpr qint64 maxEntrySize = qint64(1) << 30;
  static constexpr qint64 maxTotalSize = qint64(2) << 30;
  static constexpr qint64 ratioFloor = qint64(32) << 20;
  static constexpr qint64 maxRatio = 200;

  // What the io callbacks read from; defined in the .cpp.
  struct Source;

 private:
  Source* source_;
  void* handle_;
  mutable qint64 expanded_ = 0;  // bytes all reads so far expanded to
};

}  // namespace partwright::builtin::sheets
