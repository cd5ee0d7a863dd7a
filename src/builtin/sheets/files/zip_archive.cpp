/*
 * Serves the parts of a zip package held in memory, giving minizip callbacks that read from a byte
 * array instead of a file. The constructor opens the archive over a heap-allocated Source, which
 * must outlive the minizip handle. read finds a part by name, inflates it in chunks and checks
 * size limits before and during the work; entryNames walks the directory. Both move the one
 * current-entry position inside the handle, and successful reads add up towards a limit for the
 * whole archive.
 */
#include "builtin/sheets/files/zip_archive.h"

#include "automation/automation_error.h"

#include <unzip.h>

#include <algorithm>
#include <cstring>

namespace partwright::builtin::sheets {

using automation::AutomationError;
using automation::ErrorCode;

// The bytes minizip reads through its io callbacks, with a read position.
struct ZipArchive::Source {
  QByteArray bytes;  // shared, not copied
  ZPOS64_T position = 0;
};

namespace {

// The pointer returned here comes back as stream in the other callbacks, so opaque, the Source,
// serves as the open file.
voidpf ZCALLBACK openSource(voidpf opaque, const void* /*filename*/, int mode) {
  if ((mode & ZLIB_FILEFUNC_MODE_WRITE) != 0) return nullptr;
  return opaque;
}

uLong ZCALLBACK readSource(voidpf /*opaque*/, voidpf stream, void* buffer, uLong size) {
  auto* source = static_cast<ZipArchive::Source*>(stream);
  const auto total = static_cast<ZPOS64_T>(source->bytes.size());
  if (source->position >= total) return 0;
  const auto count = std::min<ZPOS64_T>(size, total - source->position);
  std::memcpy(buffer, source->bytes.constData() + source->position, count);
  source->position += count;
  return static_cast<uLong>(count);
}

uLong ZCALLBACK writeSource(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK tellSource(voidpf /*opaque*/, voidpf stream) {
  return static_cast<ZipArchive::Source*>(stream)->position;
}

// Offsets are unsigned, so a seek moves forward from its base. With 100 bytes and position 40, a
// current-relative offset of 60 lands on the end, and 61 is refused.
long ZCALLBACK seekSource(voidpf /*opaque*/, voidpf stream, ZPOS64_T offset, int origin) {
  auto* source = static_cast<ZipArchive::Source*>(stream);
  const auto total = static_cast<ZPOS64_T>(source->bytes.size());
  ZPOS64_T base = 0;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
      base = 0;
      break;
    case ZLIB_FILEFUNC_SEEK_CUR:
      base = source->position;
      break;
    case ZLIB_FILEFUNC_SEEK_END:
      base = total;
      break;
    default:
      return -1;
  }
  // Testing offset alone first keeps base + offset from wrapping round to a small number that
  // would pass.
  if (offset > total || base + offset > total) return -1;
  source->position = base + offset;
  return 0;
}

int ZCALLBACK closeSource(voidpf, voidpf) { return 0; }
int ZCALLBACK errorSource(voidpf, voidpf) { return 0; }

}  // namespace

ZipArchive::ZipArchive(const QByteArray& bytes) : source_(new Source{bytes}), handle_(nullptr) {
  zlib_filefunc64_def io{};
  io.zopen64_file = openSource;
  io.zread_file = readSource;
  io.zwrite_file = writeSource;
  io.ztell64_file = tellSource;
  io.zseek64_file = seekSource;
  io.zclose_file = closeSource;
  io.zerror_file = errorSource;
  io.opaque = source_;
  handle_ = unzOpen2_64("memory", &io);
  // The destructor does not run when a constructor throws, so the Source is freed here.
  if (handle_ == nullptr) {
    delete source_;
    throw AutomationError(ErrorCode::Refused,
                          QStringLiteral("the file is not a zip package (damaged or truncated)"));
  }
}

ZipArchive::~ZipArchive() {
  // unzClose still calls back with the Source, so it comes before the delete; closeSource itself
  // frees nothing.
  unzClose(handle_);
  delete source_;
}

std::optional<QByteArray> ZipArchive::read(const QString& name) const {
  const QByteArray entryName = name.toUtf8();
  // The 2 asks minizip for a comparison that ignores case. A part not found is no error here, but
  // gives nullopt.
  if (unzLocateFile(handle_, entryName.constData(), 2) != UNZ_OK) return std::nullopt;
  const auto damaged = [&name] {
    return AutomationError(ErrorCode::Refused,
                           QStringLiteral("the package part %1 is damaged").arg(name));
  };
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(handle_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
    throw damaged();
  }
  // The sizes in the directory are outside input: the bounds are checked against them first and
  // against the bytes really inflated as they come.
  // A packed size cannot exceed the archive itself, whatever the directory claims.
  const auto compressed = static_cast<qint64>(
      std::min<ZPOS64_T>(info.compressed_size, static_cast<ZPOS64_T>(source_->bytes.size())));
  const auto checkBounds = [&](qint64 size) {
    if (size > maxEntrySize) {
      throw AutomationError(ErrorCode::Refused,
                            QStringLiteral("the package part %1 expands to more than %2 MiB, "
                                           "more than a workbook part may")
                                .arg(name)
                                .arg(maxEntrySize >> 20));
    }
    // Dividing size avoids the overflow that multiplying compressed could bring. The division
    // rounds down: were maxRatio 100, a part above ratioFloor packed into 10 bytes would pass at
    // 1099 bytes and fail at 1100.
    if (size > ratioFloor && size / maxRatio > compressed) {
      throw AutomationError(ErrorCode::Refused,
                            QStringLiteral("the package part %1 expands more than %2 times its "
                                           "packed size, as only a zip bomb does")
                                .arg(name)
                                .arg(maxRatio));
    }
    // expanded_ covers finished reads and size the whole of this part so far, so a part read twice
    // counts twice.
    if (expanded_ + size > maxTotalSize) {
      throw AutomationError(ErrorCode::Refused,
                            QStringLiteral("the package expands to more than %1 MiB in all, more "
                                           "than a workbook may")
                                .arg(maxTotalSize >> 20));
    }
  };
  // The cap keeps a huge declared size from turning negative in the cast and slipping under the
  // limits.
  checkBounds(static_cast<qint64>(std::min<ZPOS64_T>(info.uncompressed_size, 1ULL << 62)));
  if (unzOpenCurrentFile(handle_) != UNZ_OK) throw damaged();
  QByteArray out;
  // The declared size is outside input: reserve only a modest amount up front.
  out.reserve(static_cast<qsizetype>(std::min<ZPOS64_T>(info.uncompressed_size, 1 << 26)));
  char buffer[65536];
  int count = 0;
  try {
    while ((count = unzReadCurrentFile(handle_, buffer, sizeof buffer)) > 0) {
      // Checked before the append, so out does not grow past a limit.
      checkBounds(out.size() + count);
      out.append(buffer, count);
    }
  } catch (...) {
    unzCloseCurrentFile(handle_);
    throw;
  }
  // A CRC mismatch shows only at close: a changed byte in the data must not pass as valid.
  const int closed = unzCloseCurrentFile(handle_);
  if (count < 0 || closed != UNZ_OK) throw damaged();
  expanded_ += out.size();
  return out;
}

QStringList ZipArchive::entryNames() const {
  QStringList names;
  for (int status = unzGoToFirstFile(handle_); status == UNZ_OK;
       status = unzGoToNextFile(handle_)) {
    unz_file_info64 info{};
    char name[1024];
    if (unzGetCurrentFileInfo64(handle_, &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
        UNZ_OK) {
      throw AutomationError(ErrorCode::Refused,
                            QStringLiteral("the package's list of parts is damaged"));
    }
    // minizip ends the name with a zero only when there is room, so strnlen bounds the read; a
    // longer name is cut at 1024 bytes.
    names.append(QString::fromUtf8(name, static_cast<qsizetype>(strnlen(name, sizeof name))));
  }
  return names;
}

}  // namespace partwright::builtin::sheets
