#pragma once

#include "common/value.h"

#include <QString>

#include <memory>
#include <optional>

namespace partwright::automation::sheets {
class Application;
}

namespace partwright::ui {

// What the Create source of PADS Layout learnt about bottom-side X: the user declined the
// placement files, or answered the mirroring question Yes or No.
enum class MirrorAnswer { NoPlacementFiles, Yes, No };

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
  // Unset until a Create from PADS Layout reaches its questions; read by Format BOM.
  std::optional<MirrorAnswer> mirrorBottomX;
  QString splitModeAnswer;
  QString keepPartTypeAnswer;
};

}  // namespace partwright::ui
