#pragma once

#include "padstools/panel_services.h"

#include <QWidget>

#include <vector>

class QCheckBox;

namespace partwright::padstools {

class ClickableLabel;

// The Layout visibility panel "Layout可视工具条": one box per layer and per object type of the
// board in PADS Layout, and an "All" box for each column. The boxes are the panel's whole state:
// they show what the panel last sent, never what the board shows. Closing only hides the panel,
// so the boxes keep their values for the next visit.
class 可视工具条 final : public QWidget {
 public:
  explicit 可视工具条(PanelServices services);

  static QString windowName() { return QStringLiteral("可视工具条"); }

  std::vector<QCheckBox*> A;  // A1 to A13, the layer boxes
  std::vector<QCheckBox*> B;  // B1 to B14, the object-type boxes
  QCheckBox* AN;
  QCheckBox* BN;
  ClickableLabel* A14;  // "Information"

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  void connectBoxes();

  PanelServices services_;
};

}  // namespace partwright::padstools
