#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace partwright::builtin::sheets::testing {

// A zip archive with the given entries (name, bytes), for building damaged packages by hand.
// Stored entries (COMPRESS false) keep their bytes readable inside the archive.
QByteArray makeZip(const std::vector<std::pair<QString, QByteArray>>& entries,
                   bool compress = true);

// The parts of the smallest valid .xlsx package; a test replaces one to damage it.
std::vector<std::pair<QString, QByteArray>> minimalPackage(const QByteArray& sheetXml,
                                                           const QByteArray& sharedStrings = {});

}  // namespace partwright::builtin::sheets::testing
