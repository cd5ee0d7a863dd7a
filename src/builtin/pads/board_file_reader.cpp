/*
 * Fills a DesignModel from the JSON fields of a board file, in three hooks. readDesignFields takes
 * the fields of the board as a whole, readComponentFields those of one part, and finishDesign adds
 * what follows from them. The layers have to be in the model before the parts, since each part's
 * layer number is looked up there. Bad values are reported through reject with the key or path of
 * the field.
 */
#include "builtin/pads/board_file_reader.h"

namespace partwright::builtin::pads {

void BoardFileReader::readDesignFields(JsonFields& top, DesignModel& model) {
  readLayers(top, model);
  model.electricalLayerCount = top.integer(QStringLiteral("electricalLayerCount"));
  // Units may be left out and then count as 2; a given value outside 0 to 4 is rejected.
  model.unit = top.integer(QStringLiteral("units"), 2);
  if (model.unit < 0 || model.unit > 4) {
    top.reject(QStringLiteral("units"), QStringLiteral("must be 0 to 4"));
  }
  // Without a grid the model keeps its own gridX and gridY. A given grid is read without defaults
  // for x and y.
  if (top.has(QStringLiteral("grid"))) {
    JsonFields grid = top.object(QStringLiteral("grid"));
    model.gridX = grid.number(QStringLiteral("x"));
    model.gridY = grid.number(QStringLiteral("y"));
    grid.rejectUnknown();
  }
  readJumpers(top, model);
  readVias(top, model);
  readObjectVisibility(top, model);
}

void BoardFileReader::readLayers(JsonFields& top, DesignModel& model) {
  const QString key = QStringLiteral("layers");
  const QJsonArray list = top.array(key);
  for (qsizetype i = 0; i < list.size(); ++i) {
    JsonFields fields = top.element(list, key, i);
    auto layer = std::make_shared<LayerData>();
    layer->number = fields.integer(QStringLiteral("number"));
    layer->name = fields.text(QStringLiteral("name"));
    layer->type = fields.integer(QStringLiteral("type"));
    layer->visible = fields.boolean(QStringLiteral("visible"), true);
    fields.rejectUnknown();
    // Looked up before the layer is added, or it would find itself. With the layer numbers 1, 2, 1
    // the entry at index 2 is rejected.
    if (model.findLayer(layer->number)) {
      top.reject(top.elementPath(key, i),
                 QStringLiteral("duplicate layer number %1").arg(layer->number));
    }
    model.layers.push_back(layer);
  }
}

void BoardFileReader::readJumpers(JsonFields& top, DesignModel& model) {
  const QString key = QStringLiteral("jumpers");
  const QJsonArray list = top.optionalArray(key);
  for (qsizetype i = 0; i < list.size(); ++i) {
    JsonFields fields = top.element(list, key, i);
    auto jumper = std::make_shared<JumperData>();
    jumper->name = fields.text(QStringLiteral("name"));
    jumper->length = fields.number(QStringLiteral("length"), 0);
    jumper->orientation = fields.number(QStringLiteral("orientation"), 0);
    // An empty name means no net; finishDesign adds a named one to the board's nets if it is not
    // there yet.
    jumper->net = fields.text(QStringLiteral("net"), QString());
    jumper->selected = fields.boolean(QStringLiteral("selected"), false);
    fields.rejectUnknown();
    if (model.findJumper(jumper->name)) {
      top.reject(top.elementPath(key, i),
                 QStringLiteral("duplicate jumper name %1").arg(jumper->name));
    }
    model.jumpers.push_back(jumper);
  }
}

void BoardFileReader::readVias(JsonFields& top, DesignModel& model) {
  const QString key = QStringLiteral("vias");
  const QJsonArray list = top.optionalArray(key);
  for (qsizetype i = 0; i < list.size(); ++i) {
    JsonFields fields = top.element(list, key, i);
    // Vias carry no name or number to tell them apart, so two at the same place are both kept.
    ViaData via;
    via.x = fields.number(QStringLiteral("x"));
    via.y = fields.number(QStringLiteral("y"));
    via.net = fields.text(QStringLiteral("net"), QString());
    fields.rejectUnknown();
    model.vias.push_back(via);
  }
}

void BoardFileReader::readObjectVisibility(JsonFields& top, DesignModel& model) {
  const QString key = QStringLiteral("objectVisibility");
  // Without the key the model keeps its own visibility values.
  if (!top.has(key)) {
    top.optionalArray(key);
    return;
  }
  const QJsonArray list = top.array(key);
  // The length must match exactly: the loop below uses the list index on objectVisibility, and a
  // longer list would run past its end.
  if (list.size() != static_cast<qsizetype>(model.objectVisibility.size())) {
    top.reject(key, QStringLiteral("must hold 14 booleans"));
  }
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (!list.at(i).isBool())
      top.reject(top.elementPath(key, i), QStringLiteral("must be true or false"));
    model.objectVisibility[static_cast<size_t>(i)] = list.at(i).toBool();
  }
}

void BoardFileReader::readComponentFields(JsonFields& fields, ComponentData& component,
                                          const DesignModel& model) {
  component.layer = fields.integer(QStringLiteral("layer"));
  if (!model.findLayer(component.layer)) {
    fields.reject(fields.path(QStringLiteral("layer")),
                  QStringLiteral("layer %1 is not one of layers").arg(component.layer));
  }
  component.x = fields.number(QStringLiteral("x"));
  component.y = fields.number(QStringLiteral("y"));
  // x and y are read first because they stand in for a missing centre: a part at 100, 50 without
  // centre values gets the centre 100, 50.
  component.centerX = fields.number(QStringLiteral("centerX"), component.x);
  component.centerY = fields.number(QStringLiteral("centerY"), component.y);
  component.orientation = fields.number(QStringLiteral("orientation"), 0);
  component.smd = fields.boolean(QStringLiteral("smd"), false);
  component.glued = fields.boolean(QStringLiteral("glued"), false);
  readLabels(fields, component);
}

void BoardFileReader::readLabels(JsonFields& fields, ComponentData& component) {
  const QString key = QStringLiteral("labels");
  const QJsonArray list = fields.optionalArray(key);
  // Labels keep the order of the file. Only the text is read without a default; a label with text
  // alone is placed at 0, 0 with display and rightReading 1.
  for (qsizetype i = 0; i < list.size(); ++i) {
    JsonFields labelFields = fields.element(list, key, i);
    LabelData label;
    label.text = labelFields.text(QStringLiteral("text"));
    label.display = labelFields.integer(QStringLiteral("display"), 1);
    label.x = labelFields.number(QStringLiteral("x"), 0);
    label.y = labelFields.number(QStringLiteral("y"), 0);
    label.orientation = labelFields.number(QStringLiteral("orientation"), 0);
    label.rightReading = labelFields.integer(QStringLiteral("rightReading"), 1);
    label.horzJustification = labelFields.integer(QStringLiteral("horzJustification"), 0);
    label.vertJustification = labelFields.integer(QStringLiteral("vertJustification"), 0);
    labelFields.rejectUnknown();
    component.labels.push_back(label);
  }
}

void BoardFileReader::finishDesign(DesignModel& model) {
  // A jumper's net is a net of the board even when the list leaves it out.
  for (const auto& jumper : model.jumpers) {
    // The lookup also sees the nets added by this loop, so two jumpers on a net GND that the list
    // leaves out add it once.
    if (!jumper->net.isEmpty() && !model.findNet(jumper->net)) {
      model.nets.push_back(std::make_shared<NetData>(NetData{jumper->net}));
    }
  }
  // The || binds tighter than the ?, so 1 is taken when layer 1 exists or there are no layers,
  // else the first layer's number. Layers 2 and 1 give 1; layers 3 and 5 give 3. The empty test
  // keeps front() off an empty list.
  model.activeLayer = model.findLayer(1) || model.layers.empty() ? 1 : model.layers.front()->number;
  model.fitView(model.sheetBounds());
}

}  // namespace partwright::builtin::pads
