#pragma once

#include <QString>

#include <memory>

namespace partwright::automation {

namespace sheets {
class Application;
}
namespace pads {
class Application;
}

// The registry of outside programs: attaches to a running program by its automation class name,
// or starts one. Class names compare without case ("Excel.Application", "ET.Application",
// "PowerLogic.Application", "PowerPCB.Application", "BlazeRouter.Application").
//
// The get* calls throw AutomationError 429 when no instance of the class runs; the create*
// calls start one (and throw 429 when the class is unknown or cannot be started).
class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual std::shared_ptr<sheets::Application> getSpreadsheet(const QString& className) = 0;
  virtual std::shared_ptr<sheets::Application> createSpreadsheet(const QString& className) = 0;

  virtual std::shared_ptr<pads::Application> getPads(const QString& className) = 0;
  virtual std::shared_ptr<pads::Application> createPads(const QString& className) = 0;

  // Shows a text file in the text viewer (Notepad on Windows).
  virtual void openTextViewer(const QString& path) = 0;
};

}  // namespace partwright::automation
