#pragma once

#include "builtin/pads/design_file_reader.h"

namespace partwright::builtin::pads {

// A board: layers, units, grid, jumpers, vias, object visibility, and each part's place, flags
// and labels.
class BoardFileReader final : public DesignFileReader {
 protected:
  void readDesignFields(JsonFields& top, DesignModel& model) override;
  void readComponentFields(JsonFields& fields, ComponentData& component,
                           const DesignModel& model) override;
  void finishDesign(DesignModel& model) override;

 private:
  void readLayers(JsonFields& top, DesignModel& model);
  void readJumpers(JsonFields& top, DesignModel& model);
  void readVias(JsonFields& top, DesignModel& model);
  void readObjectVisibility(JsonFields& top, DesignModel& model);
  void readLabels(JsonFields& fields, ComponentData& component);
};

}  // namespace partwright::builtin::pads
