#pragma once

#include "common/settings.h"

#include <map>

namespace partwright {

// Settings held in a plain map, for commands run without the settings window (tests and
// benchmarks). Every setting starts as its default; a setting removed from the map reads as the
// empty text.
class MapSettings final : public Settings {
 public:
  QString text(Setting setting) const override {
    const auto found = values.find(setting);
    return found == values.end() ? QString() : found->second;
  }

  static std::map<Setting, QString> defaults() {
    std::map<Setting, QString> values;
    for (Setting setting : kAllSettings) values[setting] = defaultSettingText(setting);
    return values;
  }

  std::map<Setting, QString> values = defaults();
};

}  // namespace partwright
