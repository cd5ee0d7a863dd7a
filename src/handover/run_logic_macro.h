#pragma once

#include <QString>
#include <QStringList>

namespace partwright::automation::pads {
class Application;
}
namespace partwright::ui {
class Prompts;
}

namespace partwright::handover {

// The one macro line that zooms the PADS Logic view to the selection.
QStringList logicZoomMacro();

// The macro file "temp.mcr" in PADS Logic's DefaultFilePath. Writing it replaces an older file;
// the file is deleted when the object goes, on every way out of the command that wrote it.
class LogicMacroFile {
 public:
  // Reads DefaultFilePath; throws AutomationError when PADS Logic does not answer.
  explicit LogicMacroFile(automation::pads::Application& app);
  LogicMacroFile(const LogicMacroFile&) = delete;
  LogicMacroFile& operator=(const LogicMacroFile&) = delete;
  ~LogicMacroFile();

  // Writes the lines, each ended by CR LF. False when the file cannot be written.
  bool write(const QStringList& lines);
  // RunMacro with the file and "MACRO1".
  void run();
  const QString& path() const { return path_; }

 private:
  automation::pads::Application& app_;
  QString folder_;
  QString path_;
};

// Runs macro lines in PADS Logic through temp.mcr. A program that does not answer runs nothing and
// writes no file; a file that cannot be written, or a line holding a CR or LF, is reported in a
// message and runs nothing. Once the folder is known, temp.mcr is deleted on every way out.
void runLogicMacro(automation::pads::Application& app, ui::Prompts& prompts,
                   const QStringList& lines);

}  // namespace partwright::handover
