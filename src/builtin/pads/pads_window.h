#pragma once

#include "builtin/pads/program_core.h"

#include <QWidget>

#include <memory>

class QLabel;
class QTableWidget;

namespace partwright::builtin::pads {

// The small window of a running built-in PADS program: the design's parts with their decal,
// layer or sheet, attributes and selection, and the status-bar text. Picking rows selects those
// parts in the design, as a person selects them in PADS. Closing the window hides the program;
// it keeps running.
class PadsWindow final : public QWidget {
 public:
  explicit PadsWindow(std::shared_ptr<ProgramCore> core);
  ~PadsWindow() override;

  // Shows the design as it is now (changes are otherwise shown once the event loop runs).
  void refreshNow();
  QTableWidget* partTable() const { return table_; }
  QString statusText() const;
  QString boardText() const;
  // The shown sheet (a schematic) and the box of the design in view.
  QString viewText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void scheduleRefresh();
  void fillRows(const DesignModel& model);
  void showView(const DesignModel& model);
  void takeSelectionFromTable();

  std::shared_ptr<ProgramCore> core_;
  int observer_ = 0;
  bool refreshPending_ = false;
  bool filling_ = false;
  QLabel* title_ = nullptr;
  QLabel* view_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* board_ = nullptr;  // layers, object types, unit and routing of a board
  QLabel* status_ = nullptr;
};

}  // namespace partwright::builtin::pads
