#pragma once

#include <QString>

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

// The live settings: every command reads them at the moment it needs one. The settings window
// implements this; tests use a plain map.
class Settings {
 public:
  virtual ~Settings() = default;
  virtual QString text(Setting setting) const = 0;
};

}  // namespace partwright
