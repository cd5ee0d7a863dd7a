#pragma once

#include "common/value.h"

#include <QString>

#include <memory>
#include <optional>

namespace partwright::automation::sheets {
class Application;
}

namespace partwright::handover {

// The window variables of the main window through which the commands of creation, conversion and
// comparison hand data to each other. The main window owns them and passes them to the commands
// it runs; they start empty and are filled only by the commands that own them.
class ToolState {
 public:
  // The text of the source list (Tool.Combo1) as the running command started.
  QString source;
  std::shared_ptr<automation::sheets::Application> spreadsheetApp;
  int prefixDigitCount = 0;
  int partCount = 0;
  int lastRow = 0;  // partCount + 1
  ValueTable partTable;
  QString openedDesignPath;
  QString exportAttributeName;
  int refColumnsPerLine = 0;
  // The Layout reader's answer on mirroring bottom-side X; no value until it was asked.
  std::optional<bool> mirrorBottomX;
  QString splitModeAnswer;
  QString keepPartTypeAnswer;

  // A reader that gave up says so here, and the conversion then does not run after it.
  void skipConversion() { conversionSkipped_ = true; }
  // Each Create run starts with the conversion allowed.
  void allowConversion() { conversionSkipped_ = false; }
  bool conversionSkipped() const { return conversionSkipped_; }

 private:
  bool conversionSkipped_ = false;  // the program's ConversionSkipFlag, "ON" when set
};

}  // namespace partwright::handover
