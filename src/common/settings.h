#pragma once

#include <QString>

#include <array>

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
