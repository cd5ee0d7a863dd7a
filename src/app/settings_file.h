#pragma once

#include "common/settings.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>

namespace partwright::app {

// The six settings in the order of the settings file's lines, read by Setting (or by line).
struct SettingsValues : std::array<QString, kAllSettings.size()> {
  using std::array<QString, kAllSettings.size()>::operator[];
  QString& operator[](Setting setting) { return (*this)[static_cast<std::size_t>(setting)]; }
  const QString& operator[](Setting setting) const {
    return (*this)[static_cast<std::size_t>(setting)];
  }
};

// "Part Type", "Comment", ",", "否", "是", "Excel".
SettingsValues defaultSettings();

// Reads six lines one after another into one buffer: a missing line repeats the last line read
// (the empty text before any), lines after the sixth are ignored, blanks belong to the value. A
// line ends at CR LF, CR or LF. Text is UTF-8 when valid, else GB18030.
SettingsValues parseSettings(const QByteArray& bytes);

// Each value followed by CR LF, in UTF-8.
QByteArray settingsBytes(const SettingsValues& values);

// Reads the file; creates it with the defaults first when it does not exist. A file that can be
// neither read nor created (a folder, unreadable, in a folder that cannot be made) gives the
// defaults, and PROBLEM, when given, says what is wrong ("无法读取设置文件 PATH" or
// "无法创建设置文件 PATH" and the reason); it is empty after a clean load.
SettingsValues loadSettingsFile(const QString& path, QString* problem = nullptr);

// Replaces the file through a temporary file renamed over it, so a failure leaves the old file
// whole. On failure returns false and sets ERROR.
bool saveSettingsFile(const QString& path, const SettingsValues& values, QString* error);

}  // namespace partwright::app
