/*
 * Maps each setting to its default text in a switch without a default label, so compiler warnings
 * can point out an enumerator lacking a case.
 */
#include "common/settings.h"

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
  // Reached only by a value outside the enumerators.
  return {};
}

}  // namespace partwright
