#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace partwright {

// The one way the program replaces a file: the new content goes to a temporary file beside the
// target (never the system temp folder, so the rename stays on one file system), every write is
// checked, the file is synced and only then renamed over the target. A symbolic link is written
// through to the file it names; a read-only target or a folder is refused. Any failure throws
// FileError naming the path and leaves the old file byte-identical; the temporary file goes.
class AtomicFileWriter final {
 public:
  // Checks the target and creates the temporary file. Throws FileError.
  explicit AtomicFileWriter(const QString& path);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // The file that will be replaced: PATH with its symbolic links followed.
  const QString& targetPath() const { return target_; }
  // Where the new content goes; a library that writes files by name may write here itself.
  const QString& temporaryPath() const { return temporary_; }

  // Appends BYTES; a short or failed write throws FileError.
  void write(const QByteArray& bytes);

  // Syncs the temporary file and meanwhile lets VERIFY inspect it (VERIFY throws FileError for a
  // file that did not come out whole); once both succeeded, gives it the target's permissions and
  // renames it over the target. VERIFY must only read the file.
  void commit(const std::function<void(const QString& temporaryPath)>& verify = {});

  // For tests: while alive, a disk that holds only BYTES more of any new file. Writes past that
  // fail with "No space left on device", and a file a library wrote by name is cut there, as a
  // full file system leaves it.
  class ScopedDiskFull final {
   public:
    explicit ScopedDiskFull(qint64 bytes);
    ~ScopedDiskFull();
    ScopedDiskFull(const ScopedDiskFull&) = delete;
    ScopedDiskFull& operator=(const ScopedDiskFull&) = delete;
  };

 private:
  [[noreturn]] void fail(const QString& reason) const;
  void cutForFullDisk() const;

  QString path_;       // as the caller named it, for messages
  QString target_;     // after links
  QString temporary_;  // beside the target
  int descriptor_ = -1;
  qint64 written_ = 0;
  bool committed_ = false;
};

// Writes BYTES to PATH under the rule above.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace partwright
