#pragma once

#include "bomeditor/bom_view_state.h"
#include "bomeditor/twips_rect.h"
#include "command/command_context.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <unordered_map>
#include <unordered_set>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace partwright::ui {
class CommandRunner;
}

namespace partwright::bomeditor {

class ReportListView;

// The BOM editor window "BOM". Created at its first opening and then only hidden and shown, so
// that its grids, the edit strip and the connected parts database survive. The window only wires
// its controls to the commands; the controls carry their designer names so that scripted sessions
// reach them, and places that commands compare are kept in twips.
class BOM_View final : public QWidget {
 public:
  struct Hooks {
    std::function<void()> showTool;  // bring the main window back after a close
    std::function<bool()> ending;    // true while the program ends: closing then closes
  };

  BOM_View(ui::CommandRunner& runner, command::CommandContext ctx, Hooks hooks);

  // The main window's "BOM": shows the window, loading it at the first showing.
  void showWindow();

  // The expanded layout and PlaceEditBoxes.
  void SST();

  BomViewState& state() { return state_; }
  command::CommandContext& context() { return ctx_; }

  // Places of controls in twips; setting one moves the control.
  TwipsRect place(const QWidget* control) const;
  void setPlace(QWidget* control, const TwipsRect& rect);
  void setWindowSizeTwips(int width, int height);
  int windowWidthTwips() const { return windowWidth_; }
  int windowHeightTwips() const { return windowHeight_; }

  // Hides a control of a tab from a command (or shows it again); a tab change keeps that.
  void setShownOnTab(QWidget* control, bool shown);

  static void setBackground(QLineEdit* box, const QColor& colour);
  static QColor background(const QLineEdit* box);

  QTabWidget* SSTab1;
  QLabel* Label2;

  // Tab "标准化BOM".
  QPushButton* Command5;
  QPushButton* Command3;
  QPushButton* Command6;
  QPushButton* Command4;
  QPushButton* Command7;
  QPushButton* Command8;
  QPushButton* Command9;
  QPushButton* Command17;
  QPushButton* Command19;
  QPushButton* Command15;
  QPushButton* Command12;
  QPushButton* Command11;
  ReportListView* ListView2;
  QPushButton* Command13;
  QPushButton* Command14;
  ReportListView* ListView4;
  QLineEdit* Text5;
  QLineEdit* Text3;
  QLineEdit* Text2;
  QLineEdit* Text6;
  QLineEdit* Text7;
  ReportListView* ListView3;
  QLabel* Label8;
  QLabel* Label10;

  // Tab "BOM View".
  QLabel* Label4;
  QComboBox* Combo2;
  QLabel* Label5;
  QLineEdit* Text1;
  QLabel* 属性;
  QLabel* Label7;
  QPushButton* Command10;
  QPushButton* Command1;
  QPushButton* Command2;
  ReportListView* ListView1;
  QLineEdit* Text4;
  QListWidget* List3;

  // Tab "Logic<->Layout".
  QPushButton* Command16;
  QLabel* Label1;
  QLineEdit* Text8;
  QPushButton* Command18;
  QCheckBox* Check1;
  QLineEdit* Text9;
  ReportListView* ListView5;
  ReportListView* ListView6;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void buildStandardBomTab();
  void buildBomViewTab();
  void buildLogicLayoutTab();
  void wire();
  void wireDesignTabs();
  void load();
  void showCurrentTabControls();
  void run(const std::function<void()>& command);
  bool boxKeyPress(QLineEdit* box, int key);
  bool boxKeyRelease(QLineEdit* box, int key);

  ui::CommandRunner& runner_;
  command::CommandContext ctx_;
  Hooks hooks_;
  BomViewState state_;
  std::unordered_map<const QWidget*, TwipsRect> places_;
  std::unordered_map<const QWidget*, int> tabOf_;
  std::unordered_set<const QWidget*> hiddenOnTab_;
  int windowWidth_ = 11775;
  int windowHeight_ = 6990;
  bool loaded_ = false;
};

}  // namespace partwright::bomeditor
