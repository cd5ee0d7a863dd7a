#include "builtin/sheets/files/xlsx_package_check.h"

#include "common/file_error.h"
#include "common/parallel_chunks.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <unzip.h>

#include <array>
#include <cstring>
#include <vector>

namespace partwright::builtin::sheets {

namespace {

// The root's start tag sits in the first bytes of a part and its end tag in the last; the bytes
// between are inflated (that is what proves size and CRC) but never kept, so the check needs no
// memory beyond these two windows however large the sheets grow.
constexpr qsizetype headBytes = 65536;
constexpr qsizetype tailBytes = 4096;

[[noreturn]] void incomplete(const QString& path, const QString& what) {
  throw FileError(path, QStringLiteral("the saved package came out incomplete (%1)").arg(what));
}

bool isXml(const QString& part) {
  return part.endsWith(u".xml", Qt::CaseInsensitive) ||
         part.endsWith(u".rels", Qt::CaseInsensitive);
}

// The position of the root element's '<', past the declaration, comments and doctype; -1 if none.
qsizetype rootStart(const QByteArray& head) {
  qsizetype open = head.indexOf('<');
  while (open >= 0 && open + 1 < head.size() && (head[open + 1] == '?' || head[open + 1] == '!')) {
    open = head.indexOf('<', open + 1);
  }
  return open;
}

QByteArray rootName(const QByteArray& head, qsizetype open) {
  qsizetype nameEnd = open + 1;
  while (nameEnd < head.size() && !QByteArrayView(" \t\r\n/>").contains(head[nameEnd])) ++nameEnd;
  // A name running to the end of the head window is not known to be whole.
  if (nameEnd >= head.size()) return {};
  return head.mid(open + 1, nameEnd - open - 1);
}

// Whether an XML part runs to the end of its root element, from its first and last bytes (HEAD
// is the whole part when WHOLE). A write that failed midway leaves a part cut short or empty.
bool runsToItsEnd(const QByteArray& head, const QByteArray& tail, bool whole) {
  const qsizetype open = rootStart(head);
  if (open < 0) return false;
  const QByteArray name = rootName(head, open);
  if (name.isEmpty()) return false;
  if (QByteArrayView(tail).trimmed().endsWith(QByteArray("</" + name + ">"))) return true;
  if (!whole) return false;
  // A root that is one empty element: its own tag ends the part.
  const qsizetype close = head.indexOf('>', open);
  return close > open && head[close - 1] == '/' && head.indexOf('<', close) < 0;
}

// One entry of the package read through to its end in chunks, keeping only its first and last
// bytes.
struct PartRead {
  QByteArray head;
  QByteArray tail;
  ZPOS64_T size = 0;
  bool whole = false;  // the head holds the entire part
};

void keep(PartRead& part, const char* bytes, qsizetype count) {
  if (part.head.size() < headBytes) {
    part.head.append(bytes, std::min(count, headBytes - part.head.size()));
  }
  if (count >= tailBytes) {
    part.tail = QByteArray(bytes + count - tailBytes, tailBytes);
  } else {
    part.tail.append(bytes, count);
    if (part.tail.size() > tailBytes) part.tail.remove(0, part.tail.size() - tailBytes);
  }
  part.size += static_cast<ZPOS64_T>(count);
}

// Where one entry of the package stands, as its list of parts gives it.
struct EntryPlace {
  QString name;
  unz64_file_pos position{};
  ZPOS64_T size = 0;
};

class Package final {
 public:
  explicit Package(const QString& path)
      : path_(path), handle_(unzOpen64(QFile::encodeName(path).constData())) {
    if (handle_ == nullptr) incomplete(path_, QStringLiteral("it does not open as a zip package"));
  }
  ~Package() { unzClose(handle_); }
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;

  // Every entry of the list of parts, without reading any of them.
  std::vector<EntryPlace> entries() {
    std::vector<EntryPlace> places;
    int status = unzGoToFirstFile(handle_);
    for (; status == UNZ_OK; status = unzGoToNextFile(handle_)) places.push_back(currentPlace());
    if (status != UNZ_END_OF_LIST_OF_FILE) damaged(QStringLiteral("its list of parts"));
    return places;
  }

  // Inflates the entry to its end and checks its size, its CRC and, for XML, its root's end.
  void check(const EntryPlace& place) {
    if (unzGoToFilePos64(handle_, &place.position) != UNZ_OK) damaged(place.name);
    const PartRead part = readCurrent(place.name);
    if (part.size != place.size) damaged(place.name);
    if (isXml(place.name) && !runsToItsEnd(part.head, part.tail, part.whole)) {
      incomplete(path_, QStringLiteral("%1 is cut short").arg(place.name));
    }
  }

 private:
  [[noreturn]] void damaged(const QString& what) const {
    incomplete(path_, QStringLiteral("%1 is damaged").arg(what));
  }

  EntryPlace currentPlace() {
    unz_file_info64 info{};
    std::array<char, 1024> raw{};
    if (unzGetCurrentFileInfo64(handle_, &info, raw.data(), raw.size(), nullptr, 0, nullptr, 0) !=
        UNZ_OK) {
      damaged(QStringLiteral("its list of parts"));
    }
    EntryPlace place;
    place.name = QString::fromUtf8(raw.data(), qsizetype(strnlen(raw.data(), raw.size())));
    place.size = info.uncompressed_size;
    if (unzGetFilePos64(handle_, &place.position) != UNZ_OK) damaged(place.name);
    return place;
  }

  PartRead readCurrent(const QString& name) {
    if (unzOpenCurrentFile(handle_) != UNZ_OK) damaged(name);
    PartRead part;
    static thread_local std::array<char, 1 << 18> buffer;
    int count = 0;
    while ((count = unzReadCurrentFile(handle_, buffer.data(), unsigned(buffer.size()))) > 0) {
      keep(part, buffer.data(), count);
    }
    // The CRC is compared only at close, once the whole entry has been inflated.
    const int closed = unzCloseCurrentFile(handle_);
    if (count < 0 || closed != UNZ_OK) damaged(name);
    part.whole = part.size <= static_cast<ZPOS64_T>(part.head.size());
    return part;
  }

  QString path_;
  unzFile handle_;
};

}  // namespace

void XlsxPackageCheck::verify(const QString& path, int sheetCount) {
  const std::vector<EntryPlace> entries = Package(path).entries();
  // The sheets are inflated side by side, each through a handle of its own: the check takes as
  // long as its largest part, not as all of them.
  forEachChunk(
      entries.size(),
      [&](std::size_t begin, std::size_t end) {
        Package package(path);
        for (std::size_t i = begin; i < end; ++i) package.check(entries[i]);
      },
      1);
  QSet<QString> present;
  for (const EntryPlace& entry : entries) present.insert(entry.name.toLower());
  QStringList required{QStringLiteral("[content_types].xml"), QStringLiteral("_rels/.rels"),
                       QStringLiteral("xl/workbook.xml")};
  for (int sheet = 1; sheet <= sheetCount; ++sheet) {
    required.append(QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet));
  }
  for (const QString& name : required) {
    if (!present.contains(name)) incomplete(path, QStringLiteral("%1 is missing").arg(name));
  }
}

}  // namespace partwright::builtin::sheets
