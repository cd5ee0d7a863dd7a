#pragma once

#include "common/settings.h"

#include <map>

namespace partwright::testing {

// The live settings as a plain map; a setting not set reads as the empty text.
class MapSettings final : public Settings {
 public:
  QString text(Setting setting) const override {
    const auto found = values.find(setting);
    return found == values.end() ? QString() : found->second;
  }
  std::map<Setting, QString> values;
};

}  // namespace partwright::testing
