#pragma once

#include "automation/class_names.h"

#include <QString>

#include <optional>

namespace partwright::automation {

// The three PADS programs: PADS Logic (schematic), PADS Layout and PADS Router (board).
enum class PadsProgram { Logic, Layout, Router };

inline QString padsClassName(PadsProgram program) {
  switch (program) {
    case PadsProgram::Logic:
      return padsLogicClassName();
    case PadsProgram::Layout:
      return padsLayoutClassName();
    case PadsProgram::Router:
      return padsRouterClassName();
  }
  return {};
}

// The PADS program a class name names, compared without case; none for any other class.
inline std::optional<PadsProgram> padsProgramOf(const QString& className) {
  for (PadsProgram program : {PadsProgram::Logic, PadsProgram::Layout, PadsProgram::Router}) {
    if (sameClassName(className, padsClassName(program))) return program;
  }
  return std::nullopt;
}

}  // namespace partwright::automation
