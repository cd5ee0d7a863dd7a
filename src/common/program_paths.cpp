/*
 * Resolves both locations from the environment on each call and keeps nothing, so a changed
 * variable takes effect at the next call; only programHome touches the disk.
 */
#include "common/program_paths.h"

#include "common/file_error.h"

#include <QDir>
#include <QFileInfo>

namespace partwright {

QString settingsFilePath() {
  const QString explicitPath = qEnvironmentVariable("PARTWRIGHT_SETTINGS");
  if (!explicitPath.isEmpty()) return explicitPath;
  QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (configHome.isEmpty() || QDir::isRelativePath(configHome)) {
    configHome = QDir::homePath() + QStringLiteral("/.config");
  }
  return QDir(configHome).filePath(QStringLiteral("Partwright.txt"));
}

QString programHome() {
  QString home = qEnvironmentVariable("PARTWRIGHT_HOME");
  if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/.local/share/Partwright");
  // mkpath also reports success for a folder that already exists, so repeated calls pass here.
  if (!QDir().mkpath(home) || !QFileInfo(home).isDir()) {
    throw FileError(home, QStringLiteral("cannot create the folder"));
  }
  return home;
}

}  // namespace partwright
