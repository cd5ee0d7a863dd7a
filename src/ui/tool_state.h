#pragma once

#include "common/value.h"

#include <QString>

#include <memory>

namespace partwright::automation::sheets {
class Application;
}

namespace partwright::ui {

// The window variables of the main window through which the commands of creation, conversion and
// comparison hand data to each other. They start empty and are filled only by the commands that
// own them.
struct ToolState {
  std::shared_ptr<automation::sheets::Application> spreadsheetApp;
  QString conversionSkipFlag;  // "ON" when the reader of the current Create run gave up
  int prefixDigitCount = 0;
  int partCount = 0;
  int lastRow = 0;  // partCount + 1
  ValueTable partTable;
  QString openedDesignPath;
  QString exportAttributeName;
  int refColumnsPerLine = 0;
  int mirrorBottomX = 0;  // message-box answer code: 6 Yes, 7 No
  QString splitModeAnswer;
  QString keepPartTypeAnswer;
};

}  // namespace partwright::ui
