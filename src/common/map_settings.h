#pragma once

#include "common/settings.h"

#include <map>

namespace partwright {

// The defaults a new settings file is written with: "Part Type", "Comment", ",", "否", "是",
// "Excel".
QString defaultSettingText(Setting setting);

// Settings held in a plain map, for commands run without the settings window (tests and
// benchmarks). Every setting starts as its default; a setting removed from the map reads as the
// empty text.
class MapSettings final : public Settings {
 public:
  QString text(Setting setting) const override;
  std::map<Setting, QString> values = defaults();

  static std::map<Setting, QString> defaults();
};

}  // namespace partwright
