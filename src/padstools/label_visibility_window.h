#pragma once

#include "padstools/panel_services.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace partwright::padstools {

// The label window: gate labels of the selected PADS Logic gates, and the designator or value
// labels of the PADS Layout parts (hide, show, align). It keeps nothing between commands, and
// closing it closes it for good: the next opening starts with every box clear.
class Part_Text_Visibility final : public QWidget {
 public:
  explicit Part_Text_Visibility(PanelServices services);

  static QString windowName() { return QStringLiteral("Part_Text_Visibility"); }

  QLabel* Label2;
  std::array<QCheckBox*, 8> Check1;
  QPushButton* Command1;
  QLabel* Label1;
  QPushButton* Command3;
  QPushButton* Command6;
  QPushButton* Command2;
  std::array<QFrame*, 4> lines;  // Line1 to Line4

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  void writeGates();  // "确定"

  PanelServices services_;
};

}  // namespace partwright::padstools
