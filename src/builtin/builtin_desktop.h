#pragma once

#include "automation/desktop.h"
#include "automation/pads_program.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace partwright::builtin {

// The registry of outside programs on this platform: every class name resolves to a built-in
// program. A program "runs" once it was started, by a create* call or by placing a running
// instance (a scripted session's start step); the get* calls find only running programs.
class BuiltinDesktop final : public automation::Desktop {
 public:
  // How each program is started; tests plug in doubles.
  struct Factories {
    std::function<std::shared_ptr<automation::sheets::Application>()> spreadsheet;
    std::function<std::shared_ptr<automation::pads::Application>(automation::PadsProgram)> pads;
    std::function<void(const QString& path)> textViewer;
  };

  explicit BuiltinDesktop(Factories factories) : factories_(std::move(factories)) {}

  // Both spreadsheet class names ("Excel.Application", "ET.Application") name the one built-in
  // spreadsheet program.
  static bool isSpreadsheetClass(const QString& className);

  std::shared_ptr<automation::sheets::Application> getSpreadsheet(
      const QString& className) override;
  std::shared_ptr<automation::sheets::Application> createSpreadsheet(
      const QString& className) override;
  std::shared_ptr<automation::pads::Application> getPads(const QString& className) override;
  std::shared_ptr<automation::pads::Application> createPads(const QString& className) override;
  void openTextViewer(const QString& path) override;

  // Makes APP the running instance, as if the user had started it before.
  void setRunningSpreadsheet(std::shared_ptr<automation::sheets::Application> app);
  void setRunningPads(automation::PadsProgram kind,
                      std::shared_ptr<automation::pads::Application> app);

  const std::shared_ptr<automation::sheets::Application>& runningSpreadsheet() const {
    return spreadsheet_;
  }
  std::shared_ptr<automation::pads::Application> runningPads(automation::PadsProgram kind) const;
  // The files shown in the text viewer, in order.
  const QStringList& viewerFiles() const { return viewerFiles_; }

 private:
  Factories factories_;
  std::shared_ptr<automation::sheets::Application> spreadsheet_;
  std::map<automation::PadsProgram, std::shared_ptr<automation::pads::Application>> pads_;
  QStringList viewerFiles_;
};

}  // namespace partwright::builtin
