#pragma once

#include "padstools/panel_services.h"

#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;

namespace partwright::padstools {

class ClickableLabel;

// The PADS Router panel "Router": lists the parts or nets of the design, keeps a work list picked
// from it, and starts PADS Router's routing commands. Closing it closes it for good: the next
// opening starts with empty lists and every box clear.
class Router final : public QWidget {
 public:
  // ZOOM_PERCENT reads the browser's scale box at the moment a work-list click needs it.
  Router(PanelServices services, std::function<QString()> zoomPercent);

  static QString windowName() { return QStringLiteral("Router"); }
  const QString& listMode() const { return listMode_; }

  QLabel* Label3;  // "Name View"
  QListWidget* List1;
  QLabel* Label9;          // "Count:"
  QLabel* Label5;          // the count
  QLabel* Label11;         // "pcs"
  QListWidget* List2;      // the work list
  ClickableLabel* Label1;  // "Loading Part"
  ClickableLabel* Label2;  // "Loading Net"
  QCheckBox* Check1;       // "Auto Routing"
  QCheckBox* Check4;       // "Pause Routing"
  QCheckBox* Check2;       // "Route Optimize"
  QCheckBox* Check7;       // "Select Routing"
  QCheckBox* Check5;       // "Router"
  QCheckBox* Check6;       // "Add"

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  void connectControls();
  void load(bool nets);
  void nameClicked(const QString& entry);
  void workClicked(const QString& entry);
  QStringList workList() const;
  void showCount(int count);
  void reset();

  PanelServices services_;
  std::function<QString()> zoomPercent_;
  QString listMode_;
};

}  // namespace partwright::padstools
