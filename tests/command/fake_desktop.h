#pragma once

#include "automation/automation_error.h"
#include "automation/desktop.h"
#include "automation/pads/application.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace partwright::testing {

// A handle standing for a spreadsheet program. The attachment only passes it on and never calls
// it, so it needs no implementation of the interface.
inline std::shared_ptr<automation::sheets::Application> spreadsheetHandle() {
  auto owner = std::make_shared<int>(0);
  return {owner, reinterpret_cast<automation::sheets::Application*>(owner.get())};
}

// A PADS program that records what the attachment did to it.
class FakePads final : public automation::pads::Application {
 public:
  // A handle standing for the open design once one is; the attachment only tests it for Nothing.
  std::shared_ptr<automation::pads::Document> activeDocument() override {
    if (!hasDesign) return nullptr;
    return {designOwner_, reinterpret_cast<automation::pads::Document*>(designOwner_.get())};
  }
  void openDocument(const QString& path) override {
    if (failOpen) {
      throw automation::AutomationError(automation::ErrorCode::Refused, "cannot read " + path);
    }
    opened << path;
    hasDesign = true;
  }
  bool visible() override { return visible_; }
  void setVisible(bool visible) override { visible_ = visible; }
  QString statusBarText() override { return {}; }
  void setStatusBarText(const QString&) override {}
  QString defaultFilePath() override { return {}; }
  void runMacro(const QString&, const QString&) override {}
  void modelessCmd(const QString&) override {}

  QStringList opened;
  bool failOpen = false;
  bool hasDesign = false;

 private:
  bool visible_ = false;
  std::shared_ptr<int> designOwner_ = std::make_shared<int>(0);
};

// A registry with at most one program of each kind: running ones are found, others are started
// on request. Class names compare without case, as in the real registry.
class FakeDesktop final : public automation::Desktop {
 public:
  std::shared_ptr<automation::sheets::Application> getSpreadsheet(const QString& name) override {
    getCalls << name;
    if (!runningSpreadsheet) notRunning(name);
    return runningSpreadsheet;
  }
  std::shared_ptr<automation::sheets::Application> createSpreadsheet(const QString& name) override {
    createCalls << name;
    if (!canStart) notRunning(name);
    runningSpreadsheet = spreadsheetHandle();
    return runningSpreadsheet;
  }
  std::shared_ptr<automation::pads::Application> getPads(const QString& name) override {
    getCalls << name;
    const auto found = runningPads.find(name.toLower());
    if (found == runningPads.end()) notRunning(name);
    return found->second;
  }
  std::shared_ptr<automation::pads::Application> createPads(const QString& name) override {
    createCalls << name;
    if (!canStart) notRunning(name);
    auto app = std::make_shared<FakePads>();
    app->failOpen = startedRefusesFiles;
    runningPads[name.toLower()] = app;
    started = app;
    return app;
  }
  void openTextViewer(const QString& path) override { viewer << path; }

  std::shared_ptr<automation::sheets::Application> runningSpreadsheet;
  std::map<QString, std::shared_ptr<FakePads>> runningPads;  // by lower-case class name
  std::shared_ptr<FakePads> started;
  bool canStart = true;
  bool startedRefusesFiles = false;
  QStringList getCalls;
  QStringList createCalls;
  QStringList viewer;

 private:
  [[noreturn]] static void notRunning(const QString& name) {
    throw automation::AutomationError(automation::ErrorCode::NotRunning, name);
  }
};

}  // namespace partwright::testing
