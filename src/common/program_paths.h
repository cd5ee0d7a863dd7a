#pragma once

#include <QString>

namespace partwright {

// The settings file: $PARTWRIGHT_SETTINGS when set, else $XDG_CONFIG_HOME/Partwright.txt, else
// ~/.config/Partwright.txt. An empty variable counts as unset, and a relative XDG_CONFIG_HOME is
// ignored, as the XDG rules ask. The file itself is not touched.
QString settingsFilePath();

// The program's own folder (placement files, part reports, renumbering reports):
// $PARTWRIGHT_HOME when set, else ~/.local/share/Partwright. Created when missing; throws
// FileError naming the folder when it cannot be.
QString programHome();

}  // namespace partwright
