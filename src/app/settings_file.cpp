#include "app/settings_file.h"

#include "common/file_error.h"
#include "common/settings.h"
#include "common/split_lines.h"
#include "common/text_codec.h"
#include "common/write_text_file_atomically.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace partwright::app {

SettingsValues defaultSettings() {
  SettingsValues values;
  for (Setting setting : kAllSettings) values[setting] = defaultSettingText(setting);
  return values;
}

SettingsValues parseSettings(const QByteArray& bytes) {
  QStringList lines;
  try {
    lines = splitLines(decodeText(bytes).text);
  } catch (const FileError&) {
    // No GB18030 converter on this system: the file reads as no lines.
  }
  SettingsValues values;
  QString buffer;
  for (size_t i = 0; i < values.size(); ++i) {
    if (static_cast<qsizetype>(i) < lines.size()) buffer = lines[static_cast<qsizetype>(i)];
    values[i] = buffer;
  }
  return values;
}

QByteArray settingsBytes(const SettingsValues& values) {
  QByteArray bytes;
  for (const QString& value : values) bytes += value.toUtf8() + "\r\n";
  return bytes;
}

SettingsValues loadSettingsFile(const QString& path, QString* problem) {
  const auto useDefaults = [&](const QString& message) {
    if (problem != nullptr) *problem = message;
    return defaultSettings();
  };
  if (problem != nullptr) problem->clear();
  const QFileInfo info(path);
  // Only a missing file is created: an existing one that cannot be read is left untouched. The
  // write is atomic, so a failed one leaves no empty file for the next start to read.
  if (!info.exists() && !info.isSymLink()) {
    QString error;
    if (!saveSettingsFile(path, defaultSettings(), &error)) {
      return useDefaults(QStringLiteral("无法创建设置文件 %1\n%2").arg(path, error));
    }
  }
  if (QFileInfo(path).isDir()) {
    return useDefaults(
        QStringLiteral("无法读取设置文件 %1\n%1: it is a folder, not a file").arg(path));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return useDefaults(QStringLiteral("无法读取设置文件 %1\n%1: %2").arg(path, file.errorString()));
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return useDefaults(QStringLiteral("无法读取设置文件 %1\n%1: %2").arg(path, file.errorString()));
  }
  return parseSettings(bytes);
}

bool saveSettingsFile(const QString& path, const SettingsValues& values, QString* error) {
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) {
    *error = QStringLiteral("%1: cannot create the folder").arg(info.absolutePath());
    return false;
  }
  try {
    writeTextFileAtomically(path, QString::fromUtf8(settingsBytes(values)));
  } catch (const FileError& failure) {
    *error = failure.message();
    return false;
  }
  return true;
}

}  // namespace partwright::app
