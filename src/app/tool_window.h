#pragma once

#include "app/edge_dock.h"
#include "handover/tool_state.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QPushButton;
class QTimer;

namespace partwright::app {

// What the buttons of Tool start; each runs through the command wrapper of the program.
struct ToolCommands {
  std::function<void()> create;     // Command1
  std::function<void()> bom;        // Command7
  std::function<void()> helper;     // Helper
  std::function<void()> rename;     // Command6
  std::function<void()> settings;   // Command8
  std::function<void()> compare;    // Compare
  std::function<void()> addValue;   // Command2
  std::function<void()> modify;     // Command3
  std::function<void()> command4;   // Command4
  std::function<void()> formatBom;  // Command5
  std::function<void()> close;      // the window's close box: the program ends
};

// The fourteen entries of the source list, in order.
QStringList sourceEntries();
// The caption of Command4 after a pick of SOURCE in the source list.
QString command4CaptionFor(const QString& source);

// The main window: the source list, the command buttons and the buttons that open the other
// windows. Its place is kept in twips; the pixels are derived from it.
class Tool final : public QWidget {
 public:
  explicit Tool(ToolCommands commands, QWidget* parent = nullptr);

  // The start-up sequence: shows the window, then fills the source list.
  void load();

  // One tick of Timer1. Does nothing where the platform cannot read the cursor or move windows.
  void dockTick();

  // Whether the docking rule acts: only once the window has stood clear of the screen's edges.
  bool dockArmed() const { return dockArmed_; }

  float leftTwips() const { return left_; }
  float topTwips() const { return top_; }
  void setPlaceTwips(float left, float top);
  // Applies one tick's result: the new Left or Top, and the return to the front.
  void applyDockChange(const DockChange& change);
  DockInput dockInput() const;
  // False while a drop-down list or a modal dialog is open: the docking rule then moves the
  // window but leaves the stacking order alone.
  static bool mayComeToFront();

  // The window variables the commands of Tool hand each other.
  handover::ToolState& state() { return state_; }

  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QGroupBox* Frame3;
  QComboBox* Combo1;
  QPushButton* Command1;
  QPushButton* Command7;
  QPushButton* Compare;
  QPushButton* Command2;
  QPushButton* Helper;
  QPushButton* Command3;
  QPushButton* Command6;
  QPushButton* Command8;
  QPushButton* Command4;
  QPushButton* Command5;
  QTimer* Timer1;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void build();
  void connectCommands();
  void movePixelsFromTwips();
  void placeInScreenCentre();
  void waitUntilOnScreen();

  ToolCommands commands_;
  handover::ToolState state_;
  float left_ = 0;
  float top_ = 0;
  bool placedFromTwips_ = false;  // the last move came from the twips state, not the user
  bool dockArmed_ = false;
};

}  // namespace partwright::app
