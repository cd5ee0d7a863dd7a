#pragma once

#include <optional>

namespace partwright::automation::sheets {

// The spreadsheet's own numbers for its enumerations, so that a command can pass the code it was
// written with (-4162 for "up") or the named value.

// Range.End. The spreadsheet also accepts the old codes 1 (left), 2 (right), 3 (up), 4 (down).
enum class Direction : int { Up = -4162, Down = -4121, ToLeft = -4159, ToRight = -4161 };

// Range.Insert and Range.Delete.
enum class Shift : int { Up = -4162, ToLeft = -4159, Down = -4121, ToRight = -4161 };

enum class SortOrder : int { Ascending = 1, Descending = 2 };
enum class SortHeader : int { Guess = 0, Yes = 1, No = 2 };
enum class SortOrientation : int { Rows = 1, Columns = 2 };

enum class WindowState : int { Normal = -4143, Minimized = -4140, Maximized = -4137 };

// Horizontal and vertical alignment codes.
namespace align {
inline constexpr int General = 1;
inline constexpr int Left = -4131;
inline constexpr int Center = -4108;
inline constexpr int Right = -4152;
inline constexpr int Fill = 5;
inline constexpr int Justify = -4130;
inline constexpr int CenterAcrossSelection = 7;
inline constexpr int Distributed = -4117;
inline constexpr int Top = -4160;
inline constexpr int Bottom = -4107;
}  // namespace align

// Border weights and line styles. Other line-style numbers (the commands pass 9) are kept as given.
namespace border {
inline constexpr int Hairline = 1;
inline constexpr int Thin = 2;
inline constexpr int Medium = -4138;
inline constexpr int Thick = 4;
inline constexpr int LineStyleNone = -4142;
inline constexpr int Continuous = 1;
inline constexpr int Dash = -4115;
inline constexpr int Dot = -4118;
inline constexpr int Double = -4119;
inline constexpr int DashDot = 4;
inline constexpr int DashDotDot = 5;
inline constexpr int SlantDashDot = 13;
}  // namespace border

// Interior.ColorIndex / Font.ColorIndex for "no colour" and "automatic".
inline constexpr int ColorIndexNone = -4142;
inline constexpr int ColorIndexAutomatic = -4105;

// The sheet's size.
inline constexpr int MaxRows = 1048576;
inline constexpr int MaxColumns = 16384;

// The direction for a code as the spreadsheet takes it (named or old code); none for others.
inline std::optional<Direction> directionFromCode(int code) {
  switch (code) {
    case -4162:
    case 3:
      return Direction::Up;
    case -4121:
    case 4:
      return Direction::Down;
    case -4159:
    case 1:
      return Direction::ToLeft;
    case -4161:
    case 2:
      return Direction::ToRight;
    default:
      return std::nullopt;
  }
}

}  // namespace partwright::automation::sheets
