#pragma once

#include "automation/automation_error.h"

#include <QString>

#include <memory>

namespace partwright::automation::pads {

// "Nothing" is a null pointer; using it is error 91, as a late-bound call on Nothing fails.
template <class T>
T& requireObject(const std::shared_ptr<T>& object) {
  if (!object) {
    throw AutomationError(ErrorCode::ObjectNotSet, QStringLiteral("Object variable not set"));
  }
  return *object;
}

}  // namespace partwright::automation::pads
