#pragma once

#include "builtin/pads/design_file_reader.h"

namespace partwright::builtin::pads {

// A schematic: its sheets, and each part's gates.
class SchematicFileReader final : public DesignFileReader {
 protected:
  void readDesignFields(JsonFields& top, DesignModel& model) override;
  void readComponentFields(JsonFields& fields, ComponentData& component,
                           const DesignModel& model) override;
  void finishDesign(DesignModel& model) override;
};

}  // namespace partwright::builtin::pads
