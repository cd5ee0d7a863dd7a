/*
 * Supplies the default text of each setting, builds a complete map from those defaults and looks
 * settings up in a map.
 */
#include "common/map_settings.h"

namespace partwright {

QString defaultSettingText(Setting setting) {
  switch (setting) {
    case Setting::LogicAttribute:
      return QStringLiteral("Part Type");
    case Setting::LayoutAttribute:
      return QStringLiteral("Comment");
    case Setting::RefDesSeparator:
      return QStringLiteral(",");
    case Setting::ConvertPartAttribute:
      return QStringLiteral("否");
    case Setting::KeepPartClass:
      return QStringLiteral("是");
    case Setting::SpreadsheetProgram:
      return QStringLiteral("Excel");
  }
  return {};
}

std::map<Setting, QString> MapSettings::defaults() {
  std::map<Setting, QString> values;
  // A new Setting has to be added to this list as well as to the switch above, or the default map
  // will lack it.
  for (Setting setting :
       {Setting::LogicAttribute, Setting::LayoutAttribute, Setting::RefDesSeparator,
        Setting::ConvertPartAttribute, Setting::KeepPartClass, Setting::SpreadsheetProgram}) {
    values[setting] = defaultSettingText(setting);
  }
  return values;
}

QString MapSettings::text(Setting setting) const {
  const auto found = values.find(setting);
  // A setting missing from the map reads as an empty text, not as its default.
  return found == values.end() ? QString() : found->second;
}

}  // namespace partwright
