#pragma once

#include <QByteArray>
#include <QString>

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
  // when the entry is damaged or larger than maxEntrySize.
  std::optional<QByteArray> read(const QString& name) const;

  // Entries beyond this are refused rather than inflated: a zip bomb must not exhaust memory.
  static constexpr qint64 maxEntrySize = qint64(1) << 30;

  // What the io callbacks read from; defined in the .cpp.
  struct Source;

 private:
  Source* source_;
  void* handle_;
};

}  // namespace partwright::builtin::sheets
