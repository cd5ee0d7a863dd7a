#pragma once

namespace partwright::automation::pads {

// The object types of GetObjects and SelectObjects.
enum class ObjectType : int {
  Component = 1,
  Net = 2,
  Gate = 4,
};

// The display units of a board document (Document::unit).
enum class DisplayUnit : int {
  Current = 0,
  DataBase = 1,
  Mil = 2,
  Inch = 3,
  MM = 4,
};

}  // namespace partwright::automation::pads
