#pragma once

#include "builtin/pads/design_model.h"

#include <QJsonObject>

namespace partwright::builtin::pads {

// The design as the scripted-session dump shows it, in the design file's field names and mils.
class DesignDump {
 public:
  static QJsonObject component(const DesignModel& model, const ComponentData& component);
  // Everything but the call log: "file", "name", "components", and the state of the design.
  static QJsonObject design(const DesignModel& model);
};

}  // namespace partwright::builtin::pads
