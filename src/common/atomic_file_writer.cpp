#include "common/atomic_file_writer.h"

#include "common/file_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <optional>

namespace partwright {

namespace {

// The space a test pretends is left for a new file, when one is pretending.
std::optional<qint64>& diskFullLimit() {
  static std::optional<qint64> limit;
  return limit;
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// PATH with every symbolic link along the chain followed, so the link itself survives the
// rename and the file it names gets the new content. A loop of links ends after many hops;
// the open that follows then fails.
QString followLinks(const QString& path) {
  QString current = QFileInfo(path).absoluteFilePath();
  for (int hop = 0; hop < 40; ++hop) {
    const QFileInfo info(current);
    if (!info.isSymLink()) break;
    current = QDir::cleanPath(info.symLinkTarget());
  }
  return current;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const QString& path) : path_(path), target_(followLinks(path)) {
  const QByteArray native = QFile::encodeName(target_);
  struct stat status {};
  if (::stat(native.constData(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) fail(QStringLiteral("it is a folder, not a file"));
    if (!S_ISREG(status.st_mode)) fail(QStringLiteral("it is not an ordinary file"));
    // Root may write anything, so the permission bits decide for it too.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        ::access(native.constData(), W_OK) != 0) {
      fail(QStringLiteral("the file is read-only"));
    }
  } else if (errno != ENOENT) {
    fail(systemReason(errno));
  }
  const QFileInfo target(target_);
  if (!target.absoluteDir().exists()) fail(QStringLiteral("the folder does not exist"));
  QByteArray pattern = QFile::encodeName(
      target.absoluteDir().filePath(QStringLiteral(".~%1.XXXXXX").arg(target.fileName())));
  descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor_ < 0) {
    fail(QStringLiteral("the folder allows no new file (%1)").arg(systemReason(errno)));
  }
  temporary_ = QFile::decodeName(pattern);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (descriptor_ >= 0) ::close(descriptor_);
  if (!committed_ && !temporary_.isEmpty()) ::unlink(QFile::encodeName(temporary_).constData());
}

void AtomicFileWriter::fail(const QString& reason) const { throw FileError(path_, reason); }

void AtomicFileWriter::write(const QByteArray& bytes) {
  const char* data = bytes.constData();
  qint64 left = bytes.size();
  bool full = false;
  if (const auto& limit = diskFullLimit()) {
    const qint64 room = std::max<qint64>(0, *limit - written_);
    full = left > room;
    left = std::min(left, room);
  }
  // Unbuffered: every failure shows here, none waits for a close that is never checked.
  while (left > 0) {
    const ssize_t count = ::write(descriptor_, data, static_cast<size_t>(left));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) fail(QStringLiteral("writing failed (%1)").arg(systemReason(errno)));
    data += count;
    left -= count;
    written_ += count;
  }
  if (full) fail(QStringLiteral("writing failed (%1)").arg(systemReason(ENOSPC)));
}

void AtomicFileWriter::cutForFullDisk() const {
  const auto& limit = diskFullLimit();
  if (!limit) return;
  struct stat status {};
  if (::fstat(descriptor_, &status) == 0 && status.st_size > *limit) {
    if (::ftruncate(descriptor_, *limit) != 0) fail(systemReason(errno));
  }
}

void AtomicFileWriter::commit(const std::function<void(const QString&)>& verify) {
  cutForFullDisk();
  // A write the kernel took may still fail on its way to the disk: fsync reports it. The sync
  // waits on the disk while the check reads the same pages from memory, so they run side by
  // side; the rename waits for both.
  auto synced = std::async(std::launch::async, [descriptor = descriptor_] {
    return ::fsync(descriptor) == 0 ? 0 : errno;
  });
  std::optional<QString> refused;
  if (verify) {
    try {
      verify(temporary_);
    } catch (const FileError& error) {
      refused = error.reason();
    }
  }
  if (const int error = synced.get(); error != 0) {
    fail(QStringLiteral("writing failed (%1)").arg(systemReason(error)));
  }
  if (refused) fail(*refused);
  const QByteArray target = QFile::encodeName(target_);
  struct stat status {};
  if (::stat(target.constData(), &status) == 0) {
    ::fchmod(descriptor_, status.st_mode & 07777);
    // Only root can give the file back to its owner; for anyone else this changes nothing.
    if (::fchown(descriptor_, status.st_uid, status.st_gid) != 0) errno = 0;
  } else {
    ::fchmod(descriptor_, 0644);
  }
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0) {
    fail(QStringLiteral("writing failed (%1)").arg(systemReason(errno)));
  }
  if (::rename(QFile::encodeName(temporary_).constData(), target.constData()) != 0) {
    fail(QStringLiteral("the file cannot be replaced (%1)").arg(systemReason(errno)));
  }
  committed_ = true;
  // The rename itself reaches the disk with the folder's next sync; ask for it now.
  const int folder = ::open(QFile::encodeName(QFileInfo(target_).absolutePath()).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

AtomicFileWriter::ScopedDiskFull::ScopedDiskFull(qint64 bytes) { diskFullLimit() = bytes; }

AtomicFileWriter::ScopedDiskFull::~ScopedDiskFull() { diskFullLimit().reset(); }

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
  AtomicFileWriter file(path);
  file.write(bytes);
  file.commit();
}

}  // namespace partwright
