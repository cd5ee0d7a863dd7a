#pragma once

#include "builtin/pads/design_model.h"
#include "builtin/pads/json_fields.h"

#include <QString>

#include <memory>

namespace partwright::builtin::pads {

// Reads a design file (docs/design-file.md): the fields both kinds share, the components' common
// fields, their pins and the nets. SchematicFileReader and BoardFileReader add their own fields.
// A rejected file throws AutomationError 1004 whose text names the file and the field.
class DesignFileReader {
 public:
  virtual ~DesignFileReader() = default;

  // Reads either kind, by its "kind" field.
  static std::shared_ptr<DesignModel> readFile(const QString& path);
  // The same from the file's text; `file` names it in the messages.
  static std::shared_ptr<DesignModel> readText(const QByteArray& text, const QString& file);

 protected:
  DesignFileReader() = default;

  // The fields of the top level that only this kind has, read before the components.
  virtual void readDesignFields(JsonFields& top, DesignModel& model) = 0;
  // The fields of a component that only this kind has.
  virtual void readComponentFields(JsonFields& fields, ComponentData& component,
                                   const DesignModel& model) = 0;
  // The state a newly opened design starts in: the shown sheet, the active layer, the view.
  virtual void finishDesign(DesignModel& model) = 0;

 private:
  std::shared_ptr<DesignModel> read(JsonFields& top, DesignKind kind, const QString& defaultName);
  void readComponents(JsonFields& top, DesignModel& model);
  void readAttributes(JsonFields& fields, ComponentData& component);
  void readPins(JsonFields& fields, ComponentData& component);
  void readNets(JsonFields& top, DesignModel& model);
};

}  // namespace partwright::builtin::pads
