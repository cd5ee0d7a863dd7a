#include "builtin/pads/pads_application.h"

#include "automation/automation_error.h"
#include "builtin/pads/design_file_reader.h"
#include "builtin/pads/macro_interpreter.h"
#include "builtin/pads/modeless_command.h"
#include "builtin/pads/pads_document.h"
#include "builtin/pads/pads_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace partwright::builtin::pads {

using automation::AutomationError;
using automation::ErrorCode;

PadsApplication::PadsApplication(automation::PadsProgram kind)
    : core_(std::make_shared<ProgramCore>(kind)) {}

PadsApplication::~PadsApplication() = default;

std::shared_ptr<automation::pads::Document> PadsApplication::activeDocument() {
  core_->enter(CallKind::Read, QStringLiteral("ActiveDocument"));
  const auto model = core_->document();
  return model ? std::make_shared<PadsDocument>(DesignContext{core_, model}) : nullptr;
}

void PadsApplication::openDocument(const QString& path) {
  core_->enter(CallKind::Action, QStringLiteral("OpenDocument"), {QFileInfo(path).fileName()});
  load(path);
}

void PadsApplication::load(const QString& path) {
  if (path.isEmpty()) {
    throw AutomationError(ErrorCode::Refused, QStringLiteral("No file name given"));
  }
  auto model = DesignFileReader::readFile(path);
  const bool wantsSchematic = kind() == automation::PadsProgram::Logic;
  if (model->isSchematic() != wantsSchematic) {
    throw AutomationError(ErrorCode::Refused, QStringLiteral("%1: kind: %2 opens %3 only")
                                                  .arg(path, core_->programName(),
                                                       wantsSchematic ? QStringLiteral("schematics")
                                                                      : QStringLiteral("boards")));
  }
  core_->setDocument(std::move(model));
}

bool PadsApplication::visible() {
  core_->enter(CallKind::Read, QStringLiteral("Visible"));
  return core_->visible;
}

void PadsApplication::setVisible(bool visible) {
  core_->enter(CallKind::Action, QStringLiteral("Visible"), {visible});
  core_->visible = visible;
  showWindow(visible);
  core_->changed();
}

QString PadsApplication::statusBarText() {
  core_->enter(CallKind::Read, QStringLiteral("StatusBarText"));
  return core_->statusBarText;
}

void PadsApplication::setStatusBarText(const QString& text) {
  core_->enter(CallKind::Action, QStringLiteral("StatusBarText"), {text});
  core_->statusBarText = text;
  core_->changed();
}

QString PadsApplication::defaultFilePath() {
  core_->enter(CallKind::Read, QStringLiteral("DefaultFilePath"));
  return core_->folder();
}

std::shared_ptr<DesignModel> PadsApplication::requireDocument(const QString& call) const {
  auto model = core_->document();
  if (!model) {
    throw AutomationError(ErrorCode::Refused, QStringLiteral("%1: no design is open").arg(call));
  }
  return model;
}

namespace {

// The file of that name in its folder, the name compared without regard to case; "" when none.
QString findWithoutCase(const QFileInfo& info) {
  if (info.exists()) return info.filePath();
  const QDir folder = info.dir();
  for (const QString& entry : folder.entryList(QDir::Files)) {
    if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0) return folder.filePath(entry);
  }
  return {};
}

}  // namespace

QString PadsApplication::resolveMacroFile(const QString& file) const {
  // The program names its macro file in the Windows form, "<DefaultFilePath>\temp.MCR", and the
  // name's case may differ from the file's. The backslash is taken as a folder separator; a
  // file written under the very name given (a backslash being a plain character in a file name
  // here) is found as well.
  const QString asFolders = QString(file).replace(QLatin1Char('\\'), QLatin1Char('/'));
  for (const QString& candidate : {asFolders, file}) {
    const QString found = findWithoutCase(QFileInfo(candidate));
    if (!found.isEmpty()) return found;
  }
  throw AutomationError(ErrorCode::Refused, QStringLiteral("Macro file not found: %1").arg(file));
}

void PadsApplication::runMacro(const QString& file, const QString& macroName) {
  // The program's folder is a fresh temporary one: the log shows it by name so that runs compare.
  QString shown = file;
  shown.replace(core_->folder(), QStringLiteral("<DefaultFilePath>"));
  core_->enter(CallKind::Action, QStringLiteral("RunMacro"), {shown, macroName});
  if (kind() != automation::PadsProgram::Logic)
    ProgramCore::notSupported(QStringLiteral("RunMacro"));
  const auto model = requireDocument(QStringLiteral("RunMacro"));
  QFile macro(resolveMacroFile(file));
  if (!macro.open(QIODevice::ReadOnly)) {
    throw AutomationError(ErrorCode::Refused,
                          QStringLiteral("Macro file cannot be read: %1").arg(file));
  }
  const QByteArray bytes = macro.readAll();
  core_->ranMacros.push_back({shown, bytes});
  const QString text = QString::fromUtf8(bytes);
  MacroInterpreter(DesignContext{core_, model})
      .run(text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))));
}

void PadsApplication::modelessCmd(const QString& command) {
  core_->enter(CallKind::Action, QStringLiteral("ModelessCmd"), {command});
  if (kind() == automation::PadsProgram::Logic)
    ProgramCore::notSupported(QStringLiteral("ModelessCmd"));
  const auto model = requireDocument(QStringLiteral("ModelessCmd"));
  ModelessCommand(DesignContext{core_, model}).run(command);
}

void PadsApplication::end() {
  core_->end();
  if (window_) window_->hide();
}

void PadsApplication::showWindow(bool visible) {
  // Without a widget application (a command-line test) the program simply has no window.
  if (!window_ && visible && qobject_cast<QApplication*>(QCoreApplication::instance())) {
    window_ = std::make_unique<PadsWindow>(core_);
  }
  if (window_) window_->setVisible(visible);
}

}  // namespace partwright::builtin::pads
