/*
 * Looks things up in one design and changes its selection, part names and view. Parts, nets and
 * jumpers are found through name indexes that are handed the current list at each look-up, while
 * layers are searched one by one. Fitting the view takes two steps: selectionBounds() or
 * sheetBounds() collects points into a box, and fitView() turns the box into view corners and a
 * zoom. The boxes and the view are in mils.
 */
#include "builtin/pads/design_model.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace partwright::builtin::pads {

namespace {

constexpr double kViewPadding = 100;     // mils around what a fit shows
constexpr double kZoomAtThousand = 100;  // the zoom of a view 1000 mils across

// Grows a box around the points given so far. The first point sets all four sides, so the origin
// is not drawn in by accident: (10, 20) and then (-5, 40) give -5, 20, 10, 40. With no points the
// result stays empty, and callers must handle that.
class BoundsBuilder {
 public:
  void add(double x, double y) {
    if (!box_) {
      box_ = Bounds{x, y, x, y};
      return;
    }
    box_->x1 = std::min(box_->x1, x);
    box_->y1 = std::min(box_->y1, y);
    box_->x2 = std::max(box_->x2, x);
    box_->y2 = std::max(box_->y2, y);
  }
  const std::optional<Bounds>& result() const { return box_; }

 private:
  std::optional<Bounds> box_;
};

}  // namespace

std::shared_ptr<ComponentData> DesignModel::findComponent(const QString& name) const {
  return componentIndex_.find(components, name);
}

void DesignModel::renameComponent(ComponentData& component, const QString& name) {
  // The old name is copied before the assignment because the index is told both names. Writing
  // component.name directly would leave the index uninformed.
  const QString oldName = component.name;
  component.name = name;
  componentIndex_.renamed(oldName, name);
}

std::shared_ptr<NetData> DesignModel::findNet(const QString& name) const {
  return netIndex_.find(nets, name);
}

std::shared_ptr<JumperData> DesignModel::findJumper(const QString& name) const {
  return jumperIndex_.find(jumpers, name);
}

std::shared_ptr<LayerData> DesignModel::findLayer(int number) const {
  for (const auto& l : layers) {
    if (l->number == number) return l;
  }
  return nullptr;
}

std::shared_ptr<LayerData> DesignModel::findLayer(const QString& name) const {
  for (const auto& l : layers) {
    if (l->name == name) return l;
  }
  return nullptr;
}

std::optional<std::pair<std::shared_ptr<ComponentData>, int>> DesignModel::findPin(
    const QString& name) const {
  // The part's name may itself hold a dot, so try every split, the last dot first.
  for (qsizetype dot = name.lastIndexOf(QLatin1Char('.')); dot > 0;
       dot = name.lastIndexOf(QLatin1Char('.'), dot - 1)) {
    // "U1.2.3" is tried as part "U1.2" with pin "3", then as "U1" with pin "2.3". The loop ends
    // before a dot at position 0: the part name would be empty, and a start of -1 would send
    // lastIndexOf() back to the end.
    const auto component = findComponent(name.left(dot));
    if (!component) continue;
    const QString pinName = name.mid(dot + 1);
    for (size_t i = 0; i < component->pins.size(); ++i) {
      if (component->pins[i].name == pinName) {
        return std::make_pair(component, static_cast<int>(i));
      }
    }
  }
  return std::nullopt;
}

QStringList DesignModel::decalNames() const {
  QStringList names;
  QSet<QString> seen;
  for (const auto& c : components) {
    // Parts without a decal together contribute one empty name.
    if (!seen.contains(c->decal)) {
      seen.insert(c->decal);
      names.append(c->decal);
    }
  }
  return names;
}

bool DesignModel::isSelected(const ComponentData& component) const {
  if (!isSchematic()) return component.selected;
  // A schematic part with no gates never counts as selected, even after setSelected() with true.
  return std::any_of(component.gates.begin(), component.gates.end(),
                     [](const GateData& g) { return g.selected; });
}

void DesignModel::setSelected(ComponentData& component, bool selected) const {
  component.selected = selected;
  for (auto& gate : component.gates) gate.selected = selected;
}

// 1000 mils become 1 in unit 3 and 25.4 in unit 4. No factor is zero, so fromUnit() can divide by
// it.
double DesignModel::unitFactor() const {
  if (isSchematic()) return 1;
  switch (unit) {
    case 3:
      return 0.001;
    case 4:
      return 0.0254;
    default:
      return 1;
  }
}

std::optional<Bounds> DesignModel::selectionBounds() const {
  BoundsBuilder box;
  for (const auto& c : components) {
    if (isSchematic()) {
      for (const auto& gate : c->gates) {
        if (gate.selected && gate.sheet == activeSheet) box.add(gate.x, gate.y);
      }
    } else if (c->selected) {
      box.add(c->centerX, c->centerY);
      for (const auto& pin : c->pins) box.add(pin.x, pin.y);
    }
    for (const auto& pin : c->pins) {
      // Selecting a net brings in the pins on it, though the pins' own flags are off. A net name
      // without a record counts as not selected.
      const bool netSelected = !pin.net.isEmpty() && findNet(pin.net) && findNet(pin.net)->selected;
      if (pin.selected || netSelected) box.add(pin.x, pin.y);
    }
  }
  return box.result();
}

Bounds DesignModel::sheetBounds() const {
  BoundsBuilder box;
  for (const auto& c : components) {
    if (isSchematic()) {
      for (const auto& gate : c->gates) {
        if (gate.sheet == activeSheet) box.add(gate.x, gate.y);
      }
      continue;
    }
    box.add(c->centerX, c->centerY);
    for (const auto& pin : c->pins) box.add(pin.x, pin.y);
  }
  for (const auto& via : vias) box.add(via.x, via.y);
  // With nothing to show, fitView() turns this box into -100 to 1100 each way and a zoom of about
  // 83.3.
  return box.result().value_or(Bounds{0, 0, 1000, 1000});
}

void DesignModel::fitView(const Bounds& box) {
  // The corners may come in either order. The padding makes each side at least 200 mils, so even a
  // single point gives a finite zoom: 100 * 1000 / 200 = 500.
  view.x1 = std::min(box.x1, box.x2) - kViewPadding;
  view.y1 = std::min(box.y1, box.y2) - kViewPadding;
  view.x2 = std::max(box.x1, box.x2) + kViewPadding;
  view.y2 = std::max(box.y1, box.y2) + kViewPadding;
  const double across = std::max(view.x2 - view.x1, view.y2 - view.y1);
  view.zoom = kZoomAtThousand * 1000 / across;
}

QString gateName(const ComponentData& component, int index) {
  QString suffix;
  // Letters are made from the last to the first, and the -1 lets "AA" follow "Z". Index 27 gives B
  // (27 % 26 = 1), then 27 / 26 - 1 = 0 gives A, so the suffix is "AB"; a negative index gives no
  // letters.
  for (int n = index; n >= 0; n = n / 26 - 1) {
    suffix.prepend(QChar(u'A' + n % 26));
  }
  return component.name + QLatin1Char('-') + suffix;
}

}  // namespace partwright::builtin::pads
