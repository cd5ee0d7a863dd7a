/*
 * Loads a design from JSON text into a DesignModel and refuses the file at the first problem
 * found. readFile() hands the bytes to readText(), which checks format, version and kind and picks
 * the schematic or board reader. The shared read() then runs in a fixed order: the kind's own
 * top-level fields, nets, components, the check for unknown fields, nets named only by pins, and
 * last finishDesign(). The model is returned only when all of this succeeds, so a rejected file
 * never yields a half-read design.
 */
#include "builtin/pads/design_file_reader.h"

#include "automation/automation_error.h"
#include "builtin/pads/board_file_reader.h"
#include "builtin/pads/schematic_file_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSet>

namespace partwright::builtin::pads {

namespace {

// Serves the checks made before a JsonFields exists, so the message has no field path. One arg()
// call fills in both texts; with two chained calls, a "%2" inside the file name would be replaced
// by the problem.
[[noreturn]] void rejectFile(const QString& file, const QString& problem) {
  throw automation::AutomationError(automation::ErrorCode::Refused,
                                    QStringLiteral("%1: %2").arg(file, problem));
}

}  // namespace

std::shared_ptr<DesignModel> DesignFileReader::readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    rejectFile(path, QStringLiteral("cannot be read (%1)").arg(file.errorString()));
  }
  auto model = readText(file.readAll(), path);
  model->filePath = path;
  // The default name in read() covers only an absent field; a file that says "name": "" arrives
  // here with an empty name.
  if (model->name.isEmpty()) model->name = QFileInfo(path).fileName();
  return model;
}

std::shared_ptr<DesignModel> DesignFileReader::readText(const QByteArray& text,
                                                        const QString& file) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError) {
    rejectFile(file, QStringLiteral("not valid JSON at offset %1 (%2)")
                         .arg(error.offset)
                         .arg(error.errorString()));
  }
  if (!document.isObject()) rejectFile(file, QStringLiteral("the top level must be an object"));

  // The empty path makes top-level fields appear in messages under their bare names, such as
  // "version".
  JsonFields top(file, document.object(), QString());
  if (top.text(QStringLiteral("format")) != QLatin1String("partwright-design")) {
    top.reject(QStringLiteral("format"), QStringLiteral("must be \"partwright-design\""));
  }
  if (top.integer(QStringLiteral("version")) != 1) {
    top.reject(QStringLiteral("version"), QStringLiteral("must be 1"));
  }
  const QString kind = top.text(QStringLiteral("kind"));
  const QString defaultName = QFileInfo(file).fileName();
  if (kind == QLatin1String("schematic")) {
    // The reader lives only for this call; the model it returns is shared and outlives it.
    SchematicFileReader reader;
    return reader.read(top, DesignKind::Schematic, defaultName);
  }
  if (kind == QLatin1String("board")) {
    BoardFileReader reader;
    return reader.read(top, DesignKind::Board, defaultName);
  }
  top.reject(QStringLiteral("kind"), QStringLiteral("must be \"schematic\" or \"board\""));
}

std::shared_ptr<DesignModel> DesignFileReader::read(JsonFields& top, DesignKind kind,
                                                    const QString& defaultName) {
  auto model = std::make_shared<DesignModel>();
  model->kind = kind;
  model->name = top.text(QStringLiteral("name"), defaultName);
  // readComponentFields() receives the model, so the kind's own top-level fields and the nets must
  // be in it before the components are read.
  readDesignFields(top, *model);
  readNets(top, *model);
  readComponents(top, *model);
  // By now every top-level field has been asked for; an earlier call would refuse "nets" or
  // "components" as unknown.
  top.rejectUnknown();

  // A pin may name a net the list leaves out: it is a net all the same.
  for (const auto& component : model->components) {
    for (const auto& pin : component->pins) {
      if (!pin.net.isEmpty() && !model->findNet(pin.net)) {
        // The added net has length 0 and is not selected. The look-up before each push keeps it
        // single: with two pins on an unlisted "GND", the first adds it and the second finds it.
        model->nets.push_back(std::make_shared<NetData>(NetData{pin.net}));
      }
    }
  }
  finishDesign(*model);
  return model;
}

void DesignFileReader::readNets(JsonFields& top, DesignModel& model) {
  const QString key = QStringLiteral("nets");
  const QJsonArray list = top.optionalArray(key);
  for (qsizetype i = 0; i < list.size(); ++i) {
    JsonFields fields = top.element(list, key, i);
    auto net = std::make_shared<NetData>();
    net->name = fields.text(QStringLiteral("name"));
    net->length = fields.number(QStringLiteral("length"), 0);
    net->selected = fields.boolean(QStringLiteral("selected"), false);
    fields.rejectUnknown();
    // The net is not in the model yet, so a match is an earlier entry. With "GND" at positions 0
    // and 2, the message names nets[2].
    if (model.findNet(net->name)) {
      top.reject(top.elementPath(key, i), QStringLiteral("duplicate net name %1").arg(net->name));
    }
    model.nets.push_back(net);
  }
}

void DesignFileReader::readComponents(JsonFields& top, DesignModel& model) {
  const QString key = QStringLiteral("components");
  const QJsonArray list = top.array(key);
  for (qsizetype i = 0; i < list.size(); ++i) {
    JsonFields fields = top.element(list, key, i);
    auto component = std::make_shared<ComponentData>();
    component->name = fields.text(QStringLiteral("name"));
    // Names must be unique because findComponent() tells parts apart by name alone. The part joins
    // the model only at the end of the loop body, so it cannot match itself.
    if (model.findComponent(component->name)) {
      top.reject(top.elementPath(key, i),
                 QStringLiteral("duplicate component name %1").arg(component->name));
    }
    component->partType = fields.text(QStringLiteral("partType"), QString());
    component->decal = fields.text(QStringLiteral("decal"), QString());
    component->selected = fields.boolean(QStringLiteral("selected"), false);
    readAttributes(fields, *component);
    readPins(fields, *component);
    readComponentFields(fields, *component, model);
    fields.rejectUnknown();
    model.components.push_back(component);
  }
}

void DesignFileReader::readAttributes(JsonFields& fields, ComponentData& component) {
  const QString key = QStringLiteral("attributes");
  const QJsonArray list = fields.optionalArray(key);
  QSet<QString> names;
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QJsonArray pair = list.at(i).toArray();
    // toArray() turns a value that is not a list into an empty array, and the size is tested
    // before at(0) and at(1), so a bad entry is refused without reading past its end.
    if (!list.at(i).isArray() || pair.size() != 2 || !pair.at(0).isString() ||
        !pair.at(1).isString()) {
      fields.reject(fields.elementPath(key, i),
                    QStringLiteral("must be a [name, value] pair of texts"));
    }
    const QString name = pair.at(0).toString();
    if (names.contains(name)) {
      fields.reject(fields.elementPath(key, i), QStringLiteral("duplicate attribute %1").arg(name));
    }
    names.insert(name);
    component.attributes.emplace_back(name, pair.at(1).toString());
  }
}

// Pins keep their file order, and findPin() returns a position in this list. A pin's selection is
// not read from the file: it starts unselected, and a "selected" field on a pin is refused as
// unknown.
void DesignFileReader::readPins(JsonFields& fields, ComponentData& component) {
  const QString key = QStringLiteral("pins");
  const QJsonArray list = fields.optionalArray(key);
  QSet<QString> names;
  for (qsizetype i = 0; i < list.size(); ++i) {
    JsonFields pinFields = fields.element(list, key, i);
    PinData pin;
    pin.name = pinFields.text(QStringLiteral("name"));
    pin.x = pinFields.number(QStringLiteral("x"), 0);
    pin.y = pinFields.number(QStringLiteral("y"), 0);
    pin.net = pinFields.text(QStringLiteral("net"), QString());
    pinFields.rejectUnknown();
    if (names.contains(pin.name)) {
      fields.reject(fields.elementPath(key, i), QStringLiteral("duplicate pin %1").arg(pin.name));
    }
    names.insert(pin.name);
    component.pins.push_back(pin);
  }
}

}  // namespace partwright::builtin::pads
