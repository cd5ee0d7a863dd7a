#include "handover/run_logic_macro.h"

#include "automation/automation_error.h"
#include "automation/pads/application.h"
#include "ui/prompts.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace partwright::handover {

namespace {

// PADS joins the folder and the name with a backslash; the built-in programs accept both
// separators, and the file itself is written at the local form of the path.
QString localPath(const QString& folder, const QString& name) {
  return QDir(folder).filePath(name);
}

// A line break inside a line would end the macro line early and run the rest as a line of its
// own, so such a line is never handed to PADS.
bool holdsLineBreak(const QStringList& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const QString& line) {
    return line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'));
  });
}

}  // namespace

QStringList logicZoomMacro() { return {QStringLiteral("ObjectView1.ZoomToSelection()")}; }

LogicMacroFile::LogicMacroFile(automation::pads::Application& app)
    : app_(app),
      folder_(app.defaultFilePath()),
      path_(localPath(folder_, QStringLiteral("temp.mcr"))) {}

LogicMacroFile::~LogicMacroFile() { QFile::remove(path_); }

bool LogicMacroFile::write(const QStringList& lines) {
  QFile file(path_);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return false;
  QByteArray bytes;
  for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
  return file.write(bytes) == bytes.size() && file.flush();
}

void LogicMacroFile::run() {
  app_.runMacro(folder_ + QStringLiteral("\\temp.MCR"), QStringLiteral("MACRO1"));
}

void runLogicMacro(automation::pads::Application& app, ui::Prompts& prompts,
                   const QStringList& lines) {
  try {
    LogicMacroFile file(app);
    if (holdsLineBreak(lines)) {
      prompts.inform(QStringLiteral("宏命令不能含有换行符"));
      return;
    }
    if (!file.write(lines)) {
      prompts.inform(QStringLiteral("无法写入宏文件 ") + file.path());
      return;
    }
    file.run();
  } catch (const automation::AutomationError&) {
    // The macro run is one step of its caller: a program that does not take it is passed over.
  }
}

}  // namespace partwright::handover
