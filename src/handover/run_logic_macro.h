#pragma once

#include <QString>
#include <QStringList>

namespace partwright::ui {
class Prompts;
}
namespace partwright::automation::pads {
class Application;
}

namespace partwright::handover {

// The one line that zooms the PADS Logic view to the selection.
QStringList LogicZoomMacro();

// The macro file temp.mcr in PADS Logic's default file folder, for as long as this object lives:
// the constructor writes the lines (UTF-8, each ended by CR LF, replacing an older file), run()
// has PADS Logic run it as "MACRO1", and the destructor deletes the file on every way out.
// A file that cannot be written throws FileError naming it, and nothing runs.
class LogicMacroFile {
 public:
  LogicMacroFile(automation::pads::Application& logic, const QStringList& lines);
  ~LogicMacroFile();
  LogicMacroFile(const LogicMacroFile&) = delete;
  LogicMacroFile& operator=(const LogicMacroFile&) = delete;

  // RunMacro with "<DefaultFilePath>\temp.MCR" and "MACRO1"; a failing call throws
  // AutomationError.
  void run();
  const QString& path() const { return path_; }

 private:
  automation::pads::Application& logic_;
  QString folder_;
  QString path_;
};

// Runs macro lines in PADS Logic once through temp.mcr. PADS Logic not running (its folder
// cannot be read) does nothing. A macro file that cannot be written is reported in an OK-only
// message and nothing runs; a failing RunMacro is passed over. Returns whether RunMacro ran.
bool RunLogicMacro(ui::Prompts& prompts, automation::pads::Application& logic,
                   const QStringList& lines);

}  // namespace partwright::handover
