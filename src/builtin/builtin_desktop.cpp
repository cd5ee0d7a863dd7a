/*
 * Finds and starts the outside programs by class name and remembers what runs: one spreadsheet and
 * one PADS program for each kind. The create and setRunning methods fill that state, and the get
 * methods only read it. An unknown class name, a missing factory and a factory that returns null
 * all end in the same NotRunning error.
 */
#include "builtin/builtin_desktop.h"

#include "automation/automation_error.h"
#include "automation/class_names.h"

namespace partwright::builtin {

namespace {

[[noreturn]] void throwNotRunning(const QString& className) {
  throw automation::AutomationError(
      automation::ErrorCode::NotRunning,
      QStringLiteral("ActiveX component can't create object: %1").arg(className));
}

}  // namespace

bool BuiltinDesktop::isSpreadsheetClass(const QString& className) {
  return automation::sameClassName(className, automation::excelClassName()) ||
         automation::sameClassName(className, automation::wpsClassName());
}

std::shared_ptr<automation::sheets::Application> BuiltinDesktop::getSpreadsheet(
    const QString& className) {
  if (!isSpreadsheetClass(className) || !spreadsheet_) throwNotRunning(className);
  return spreadsheet_;
}

std::shared_ptr<automation::sheets::Application> BuiltinDesktop::createSpreadsheet(
    const QString& className) {
  if (!isSpreadsheetClass(className) || !factories_.spreadsheet) throwNotRunning(className);
  auto app = factories_.spreadsheet();
  // Checked before the instance is stored, so a failed start leaves the earlier one registered.
  if (!app) throwNotRunning(className);
  // A second start gives a new instance; attaching finds the latest one.
  spreadsheet_ = app;
  return app;
}

std::shared_ptr<automation::pads::Application> BuiltinDesktop::getPads(const QString& className) {
  const std::optional<automation::PadsProgram> kind = automation::padsProgramOf(className);
  if (!kind) throwNotRunning(className);
  auto app = runningPads(*kind);
  if (!app) throwNotRunning(className);
  return app;
}

std::shared_ptr<automation::pads::Application> BuiltinDesktop::createPads(
    const QString& className) {
  const std::optional<automation::PadsProgram> kind = automation::padsProgramOf(className);
  if (!kind || !factories_.pads) throwNotRunning(className);
  auto app = factories_.pads(*kind);
  if (!app) throwNotRunning(className);
  // Replaces the running instance of this kind only; the other kinds stay as they are.
  pads_[*kind] = app;
  return app;
}

void BuiltinDesktop::openTextViewer(const QString& path) {
  // The path is noted even when no viewer is plugged in, so viewerFiles lists each request.
  viewerFiles_ << path;
  if (factories_.textViewer) factories_.textViewer(path);
}

// A null app counts as not running: getSpreadsheet then throws.
void BuiltinDesktop::setRunningSpreadsheet(std::shared_ptr<automation::sheets::Application> app) {
  spreadsheet_ = std::move(app);
}

void BuiltinDesktop::setRunningPads(automation::PadsProgram kind,
                                    std::shared_ptr<automation::pads::Application> app) {
  pads_[kind] = std::move(app);
}

std::shared_ptr<automation::pads::Application> BuiltinDesktop::runningPads(
    automation::PadsProgram kind) const {
  // The result is null both for a kind that was never registered and for one set to null.
  // operator[] would add an entry, which a const method cannot do.
  const auto found = pads_.find(kind);
  return found == pads_.end() ? nullptr : found->second;
}

}  // namespace partwright::builtin
