/*
 * Turns a design held in memory into JSON. design() builds the whole object and calls component()
 * for each part, while small helpers do the labels, gates and view. Both methods write the fields
 * that the two kinds share, then branch on isSchematic(): a schematic returns early and a board
 * goes on to its own fields. Lengths and coordinates are copied as stored and do not pass through
 * toUnit().
 */
#include "builtin/pads/design_dump.h"

#include <QFileInfo>
#include <QJsonArray>

namespace partwright::builtin::pads {

namespace {

QJsonObject labelJson(const LabelData& label) {
  return {{QStringLiteral("text"), label.text},
          {QStringLiteral("display"), label.display},
          {QStringLiteral("x"), label.x},
          {QStringLiteral("y"), label.y},
          {QStringLiteral("orientation"), label.orientation},
          {QStringLiteral("rightReading"), label.rightReading},
          {QStringLiteral("horzJustification"), label.horzJustification},
          {QStringLiteral("vertJustification"), label.vertJustification}};
}

QJsonObject gateJson(const GateData& gate) {
  QJsonArray visibility;
  // All eight entries are written in array order, zeros included, so a reader can rely on the
  // positions.
  for (int item : gate.visibility) visibility.append(item);
  return {{QStringLiteral("sheet"), gate.sheet},
          {QStringLiteral("x"), gate.x},
          {QStringLiteral("y"), gate.y},
          {QStringLiteral("selected"), gate.selected},
          {QStringLiteral("visibility"), visibility}};
}

QJsonObject viewJson(const ViewState& view) {
  return {{QStringLiteral("x1"), view.x1},     {QStringLiteral("y1"), view.y1},
          {QStringLiteral("x2"), view.x2},     {QStringLiteral("y2"), view.y2},
          {QStringLiteral("zoom"), view.zoom}, {QStringLiteral("scale"), view.scale}};
}

}  // namespace

// A ComponentData has room for the fields of both kinds, so the model is needed to tell which of
// them apply and how the selection is worked out.
QJsonObject DesignDump::component(const DesignModel& model, const ComponentData& component) {
  QJsonObject attributes;
  // Attributes become an object keyed by name, so their list order is lost and a repeated name
  // would keep only its last value; DesignFileReader refuses such repeats.
  for (const auto& [name, value] : component.attributes) attributes.insert(name, value);
  // The selection is asked of the model because a schematic part's own flag does not count there:
  // with one gate off and another on, "selected" is true.
  QJsonObject json{{QStringLiteral("name"), component.name},
                   {QStringLiteral("partType"), component.partType},
                   {QStringLiteral("decal"), component.decal},
                   {QStringLiteral("attributes"), attributes},
                   {QStringLiteral("selected"), model.isSelected(component)}};
  if (model.isSchematic()) {
    QJsonArray gates;
    for (const auto& gate : component.gates) gates.append(gateJson(gate));
    json.insert(QStringLiteral("gates"), gates);
    return json;
  }
  QJsonArray labels;
  for (const auto& label : component.labels) labels.append(labelJson(label));
  json.insert(QStringLiteral("layer"), component.layer);
  json.insert(QStringLiteral("x"), component.x);
  json.insert(QStringLiteral("y"), component.y);
  json.insert(QStringLiteral("centerX"), component.centerX);
  json.insert(QStringLiteral("centerY"), component.centerY);
  json.insert(QStringLiteral("orientation"), component.orientation);
  json.insert(QStringLiteral("smd"), component.smd);
  json.insert(QStringLiteral("glued"), component.glued);
  json.insert(QStringLiteral("labels"), labels);
  return json;
}

QJsonObject DesignDump::design(const DesignModel& model) {
  QJsonArray components;
  for (const auto& c : model.components) components.append(component(model, *c));
  QJsonArray nets;
  for (const auto& n : model.nets) {
    nets.append(
        QJsonObject{{QStringLiteral("name"), n->name}, {QStringLiteral("selected"), n->selected}});
  }
  // "file" drops the directory, so "designs/a.pcb" shows as "a.pcb" and the dump does not depend
  // on the folder the design was opened from.
  QJsonObject json{{QStringLiteral("file"), QFileInfo(model.filePath).fileName()},
                   {QStringLiteral("name"), model.name},
                   {QStringLiteral("components"), components},
                   {QStringLiteral("nets"), nets},
                   {QStringLiteral("view"), viewJson(model.view)}};
  if (model.isSchematic()) {
    json.insert(QStringLiteral("activeSheet"), model.activeSheet);
    return json;
  }
  QJsonArray layers;
  for (const auto& l : model.layers) {
    layers.append(QJsonObject{{QStringLiteral("number"), l->number},
                              {QStringLiteral("name"), l->name},
                              {QStringLiteral("visible"), l->visible}});
  }
  QJsonArray jumpers;
  for (const auto& j : model.jumpers) {
    jumpers.append(
        QJsonObject{{QStringLiteral("name"), j->name}, {QStringLiteral("selected"), j->selected}});
  }
  QJsonArray visibility;
  // The loop variable is a bool, so the entries are written as true or false, unlike a gate's
  // visibility, which is written as numbers.
  for (bool shown : model.objectVisibility) visibility.append(shown);
  json.insert(QStringLiteral("layers"), layers);
  json.insert(QStringLiteral("jumpers"), jumpers);
  json.insert(QStringLiteral("objectVisibility"), visibility);
  // This is the model's raw unit number; the coordinates in the dump stay in mils whatever it is.
  json.insert(QStringLiteral("units"), model.unit);
  json.insert(QStringLiteral("activeLayer"), model.activeLayer);
  return json;
}

}  // namespace partwright::builtin::pads
