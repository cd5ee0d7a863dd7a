#pragma once

#include "padstools/panel_services.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace partwright::padstools {

// The renumbering window: renames the parts selected in PADS Logic to a prefix and running
// numbers, and selects parts by keyword. It is never destroyed; closing it only hides it, so the
// two boxes keep their texts between visits.
class Logic元件重新编号 final : public QWidget {
 public:
  explicit Logic元件重新编号(PanelServices services);

  static QString windowName() { return QStringLiteral("Logic元件重新编号"); }

  // Shows the window, centred on the screen the first time.
  void showWindow();

  QLabel* Label1;
  QLineEdit* Text1;
  QLabel* Label2;
  QLineEdit* Text2;
  QPushButton* Command2;
  QPushButton* Command1;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void renumber();  // "确定"

  PanelServices services_;
  bool firstShow_ = true;
};

}  // namespace partwright::padstools
