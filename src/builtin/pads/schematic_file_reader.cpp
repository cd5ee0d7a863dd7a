/*
 * Reads the schematic-only parts of a design file into the model: sheet names, the gates of each
 * part and the starting view. The sheets have to be read before any part, because each gate's
 * sheet is checked against them, and the later steps rely on there being at least one.
 */
#include "builtin/pads/schematic_file_reader.h"

namespace partwright::builtin::pads {

void SchematicFileReader::readDesignFields(JsonFields& top, DesignModel& model) {
  const QString key = QStringLiteral("sheets");
  const QJsonArray list = top.array(key);
  if (list.isEmpty()) top.reject(key, QStringLiteral("must name at least one sheet"));
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QString sheet = top.textElement(list, key, i);
    // The comparison is case-sensitive, so "Main" and "main" are two sheets.
    if (model.sheets.contains(sheet)) {
      top.reject(top.elementPath(key, i), QStringLiteral("duplicate sheet %1").arg(sheet));
    }
    model.sheets.append(sheet);
  }
}

void SchematicFileReader::readComponentFields(JsonFields& fields, ComponentData& component,
                                              const DesignModel& model) {
  const QString key = QStringLiteral("gates");
  const QJsonArray list = fields.optionalArray(key);
  for (qsizetype i = 0; i < list.size(); ++i) {
    JsonFields gateFields = fields.element(list, key, i);
    GateData gate;
    gate.sheet = gateFields.text(QStringLiteral("sheet"));
    if (!model.sheets.contains(gate.sheet)) {
      gateFields.reject(gateFields.path(QStringLiteral("sheet")),
                        QStringLiteral("%1 is not one of sheets").arg(gate.sheet));
    }
    gate.x = gateFields.number(QStringLiteral("x"), 0);
    gate.y = gateFields.number(QStringLiteral("y"), 0);
    gate.selected = gateFields.boolean(QStringLiteral("selected"), false);
    const QString visibilityKey = QStringLiteral("visibility");
    // Without this key the gate keeps the visibility that GateData starts with.
    if (gateFields.has(visibilityKey)) {
      const QJsonArray items = gateFields.array(visibilityKey);
      if (items.size() != static_cast<qsizetype>(gate.visibility.size())) {
        gateFields.reject(gateFields.path(visibilityKey), QStringLiteral("must hold 8 numbers"));
      }
      for (qsizetype item = 0; item < items.size(); ++item) {
        const double value = items.at(item).toDouble(-1);
        // The type is tested as well as the value, so true and "1" are refused, and so is 0.5.
        // What passes converts to int without loss.
        if (!items.at(item).isDouble() || (value != 0 && value != 1)) {
          gateFields.reject(gateFields.elementPath(visibilityKey, item),
                            QStringLiteral("must be 0 or 1"));
        }
        gate.visibility[static_cast<size_t>(item)] = static_cast<int>(value);
      }
    }
    gateFields.rejectUnknown();
    component.gates.push_back(gate);
  }
  // Each part ends up with at least one gate: with sheets A and B, a part that lists none gets a
  // single gate on A.
  if (component.gates.empty()) component.gates.push_back(GateData{model.sheets.first()});
  // A part marked selected has every gate selected.
  for (auto& gate : component.gates) gate.selected = gate.selected || component.selected;
  // The selection now lives in the gates. A selected part with gates marked false and true ends
  // with both true and its own flag false.
  component.selected = false;
}

void SchematicFileReader::finishDesign(DesignModel& model) {
  // first() needs a non-empty list, which the check in readDesignFields provides.
  model.activeSheet = model.sheets.first();
  model.fitView(model.sheetBounds());
}

}  // namespace partwright::builtin::pads
