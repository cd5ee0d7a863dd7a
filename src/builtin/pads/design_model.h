#pragma once

#include "builtin/pads/design_data.h"
#include "builtin/pads/name_index.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace partwright::builtin::pads {

// A bounding box in mils.
struct Bounds {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

// One schematic or board as the built-in programs hold it: the records read from the design file
// and the state that calls change (selection, active sheet and layer, view, unit).
class DesignModel {
 public:
  DesignKind kind = DesignKind::Board;
  QString name;      // the document's name ("board.pcb")
  QString filePath;  // the file it was read from
  std::vector<std::shared_ptr<ComponentData>> components;
  std::vector<std::shared_ptr<NetData>> nets;
  QStringList sheets;
  std::vector<std::shared_ptr<LayerData>> layers;
  int electricalLayerCount = 0;
  int unit = 2;
  double gridX = 25;
  double gridY = 25;
  std::vector<std::shared_ptr<JumperData>> jumpers;
  std::vector<ViaData> vias;
  std::array<bool, 14> objectVisibility{true, true, true, true, true, true, true,
                                        true, true, true, true, true, true, true};

  QString activeSheet;
  int activeLayer = 1;
  ViewState view;
  bool routing = false;  // PADS Router: Run set
  bool paused = false;   // PADS Router: Pause set

  bool isSchematic() const { return kind == DesignKind::Schematic; }

  std::shared_ptr<ComponentData> findComponent(const QString& name) const;
  // Gives the part its new name and keeps the look-up by name in step.
  void renameComponent(ComponentData& component, const QString& name);
  std::shared_ptr<NetData> findNet(const QString& name) const;
  std::shared_ptr<JumperData> findJumper(const QString& name) const;
  std::shared_ptr<LayerData> findLayer(int number) const;
  std::shared_ptr<LayerData> findLayer(const QString& name) const;
  // "REF.PIN": the part and the pin's index in it.
  std::optional<std::pair<std::shared_ptr<ComponentData>, int>> findPin(const QString& name) const;
  // The decal names in the order of first use.
  QStringList decalNames() const;

  // A schematic part is selected when one of its gates is; selecting it selects them all.
  bool isSelected(const ComponentData& component) const;
  void setSelected(ComponentData& component, bool selected) const;

  // Multiplies a length in mils into the document's unit.
  double unitFactor() const;
  double toUnit(double mils) const { return mils * unitFactor(); }
  double fromUnit(double value) const { return value / unitFactor(); }

  // What SetExtentsToSelection fits; nothing when the selection has no position.
  std::optional<Bounds> selectionBounds() const;
  // The shown sheet's contents (a schematic) or the whole board.
  Bounds sheetBounds() const;
  // Sets the view to the box, padded by 100 mils, and derives the zoom from its size.
  void fitView(const Bounds& box);

 private:
  NameIndex<ComponentData> componentIndex_;
  NameIndex<NetData> netIndex_;
  NameIndex<JumperData> jumperIndex_;
};

// "U1-A", "U1-B": the name of a part's gate (index from 0).
QString gateName(const ComponentData& component, int index);
// "U1.1": the name of a part's pin as the document addresses it.
inline QString pinFullName(const ComponentData& component, const PinData& pin) {
  return component.name + QLatin1Char('.') + pin.name;
}

}  // namespace partwright::builtin::pads
