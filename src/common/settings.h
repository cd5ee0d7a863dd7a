#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace partwright {

// The six settings, in the order of the lines of the settings file.
enum class Setting {
  LogicAttribute,
  LayoutAttribute,
  RefDesSeparator,
  ConvertPartAttribute,
  KeepPartClass,
  SpreadsheetProgram,
};

inline constexpr std::array kAllSettings{
    Setting::LogicAttribute,       Setting::LayoutAttribute, Setting::RefDesSeparator,
    Setting::ConvertPartAttribute, Setting::KeepPartClass,   Setting::SpreadsheetProgram,
};
// A setting's value is the number of its line, so the line order can index by Setting.
static_assert([] {
  for (std::size_t i = 0; i < kAllSettings.size(); ++i) {
    if (static_cast<std::size_t>(kAllSettings[i]) != i) return false;
  }
  return true;
}());

// The defaults a new settings file is written with: "Part Type", "Comment", ",", "否", "是",
// "Excel".
QString defaultSettingText(Setting setting);

// The live settings: every command reads them at the moment it needs one. The settings window
// implements this.
class Settings {
 public:
  virtual ~Settings() = default;
  virtual QString text(Setting setting) const = 0;
};

}  // namespace partwright
