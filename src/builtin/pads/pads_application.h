#pragma once

#include "automation/pads/application.h"
#include "builtin/pads/pads_program.h"
#include "builtin/pads/program_core.h"

#include <memory>

namespace partwright::builtin::pads {

class PadsWindow;

// A running built-in PADS Logic, PADS Layout or PADS Router. Tests reach its call log, its
// failure rules and its design through here; end() makes it a program that no longer runs.
class PadsApplication final : public automation::pads::Application {
 public:
  explicit PadsApplication(automation::PadsProgram kind);
  ~PadsApplication() override;

  std::shared_ptr<automation::pads::Document> activeDocument() override;
  void openDocument(const QString& path) override;
  bool visible() override;
  void setVisible(bool visible) override;
  QString statusBarText() override;
  void setStatusBarText(const QString& text) override;
  QString defaultFilePath() override;
  void runMacro(const QString& file, const QString& macroName) override;
  void modelessCmd(const QString& command) override;

  automation::PadsProgram kind() const { return core_->kind(); }
  CallLog& callLog() { return core_->log(); }
  // The program's state as it is, read without a call (what the dump shows).
  const ProgramCore& state() const { return *core_; }
  // The open design, or null.
  std::shared_ptr<DesignModel> design() const { return core_->document(); }
  // Opens the file without going through the call log (the session's own start-up).
  void load(const QString& path);
  // The program ends: every later call fails with error 429.
  void end();
  // The window, once the program has been shown (null before).
  PadsWindow* window() const { return window_.get(); }

 private:
  std::shared_ptr<DesignModel> requireDocument(const QString& call) const;
  QString resolveMacroFile(const QString& file) const;
  void showWindow(bool visible);

  std::shared_ptr<ProgramCore> core_;
  std::unique_ptr<PadsWindow> window_;
};

}  // namespace partwright::builtin::pads
