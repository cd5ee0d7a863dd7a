#include "handover/run_logic_macro.h"

#include "automation/automation_error.h"
#include "automation/pads/application.h"
#include "common/file_error.h"
#include "common/join_lines.h"
#include "common/write_text_file_atomically.h"
#include "ui/prompts.h"

#include <QDir>
#include <QFile>

namespace partwright::handover {

QStringList LogicZoomMacro() { return {QStringLiteral("ObjectView1.ZoomToSelection()")}; }

LogicMacroFile::LogicMacroFile(automation::pads::Application& logic, const QStringList& lines)
    : logic_(logic),
      folder_(logic.defaultFilePath()),
      path_(QDir(folder_).filePath(QStringLiteral("temp.mcr"))) {
  // A line break inside a line would make PADS Logic run a line nobody wrote.
  for (const QString& line : lines) {
    if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'))) {
      throw FileError(path_, QStringLiteral("宏命令行含有换行符"));
    }
  }
  try {
    writeTextFileAtomically(path_, joinLinesCrLf(lines));
  } catch (...) {
    QFile::remove(path_);
    throw;
  }
}

LogicMacroFile::~LogicMacroFile() { QFile::remove(path_); }

void LogicMacroFile::run() {
  // PADS Logic is told the file in its own Windows form; the name's case differs from the file's
  // and names the same file there.
  logic_.runMacro(folder_ + QStringLiteral("\\temp.MCR"), QStringLiteral("MACRO1"));
}

bool RunLogicMacro(ui::Prompts& prompts, automation::pads::Application& logic,
                   const QStringList& lines) {
  try {
    LogicMacroFile file(logic, lines);
    try {
      file.run();
    } catch (const automation::AutomationError&) {
      // A macro PADS Logic refuses is passed over, as every step of a location is.
      return false;
    }
    return true;
  } catch (const automation::AutomationError&) {
    // PADS Logic gives no folder: it does not run, so nothing is written and nothing runs.
    return false;
  } catch (const FileError& error) {
    prompts.message({QStringLiteral("无法写入宏文件 %1\n%2").arg(error.path(), error.reason())});
    return false;
  }
}

}  // namespace partwright::handover
