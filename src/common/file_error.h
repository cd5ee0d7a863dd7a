#pragma once

#include <QString>

#include <stdexcept>

namespace partwright {

// A file that could not be read, written or created. The message names the path, so a caller
// can show it as it stands.
class FileError final : public std::runtime_error {
 public:
  FileError(const QString& path, const QString& reason)
      : std::runtime_error(compose(path, reason).toStdString()), path_(path), reason_(reason) {}

  const QString& path() const { return path_; }
  const QString& reason() const { return reason_; }
  QString message() const { return compose(path_, reason_); }

 private:
  static QString compose(const QString& path, const QString& reason) {
    return path + QStringLiteral(": ") + reason;
  }
  QString path_;
  QString reason_;
};

}  // namespace partwright
