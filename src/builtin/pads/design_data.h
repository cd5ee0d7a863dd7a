#pragma once

#include <QString>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace partwright::builtin::pads {

// The plain records of a design. Every length and coordinate is in mils; the document converts
// to its display unit when a caller reads them.

enum class DesignKind { Schematic, Board };

struct PinData {
  QString name;  // "1": the part's own pin name
  double x = 0;
  double y = 0;
  QString net;  // "" when on no net
  bool selected = false;
};

struct GateData {
  QString sheet;
  double x = 0;
  double y = 0;
  bool selected = false;
  std::array<int, 8> visibility{};
};

struct LabelData {
  QString text;
  int display = 1;
  double x = 0;
  double y = 0;
  double orientation = 0;
  int rightReading = 1;
  int horzJustification = 0;
  int vertJustification = 0;
};

struct ComponentData {
  QString name;
  QString partType;
  QString decal;
  std::vector<std::pair<QString, QString>> attributes;
  bool selected = false;  // a board part's own flag; a schematic part is selected by its gates
  int layer = 0;
  double x = 0;
  double y = 0;
  double centerX = 0;
  double centerY = 0;
  double orientation = 0;
  bool smd = false;
  bool glued = false;
  std::vector<LabelData> labels;
  std::vector<PinData> pins;
  std::vector<GateData> gates;
};

struct NetData {
  QString name;
  double length = 0;
  bool selected = false;
};

struct LayerData {
  int number = 0;
  QString name;
  int type = 0;
  bool visible = true;
};

struct JumperData {
  QString name;
  double length = 0;
  double orientation = 0;
  QString net;
  bool selected = false;
};

struct ViaData {
  double x = 0;
  double y = 0;
  QString net;
};

// What the active view shows, in mils.
struct ViewState {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double zoom = 100;
  double scale = 1;
};

}  // namespace partwright::builtin::pads
