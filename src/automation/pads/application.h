#pragma once

#include <QString>

#include <memory>

namespace partwright::automation::pads {

class Document;

// PADS Logic ("PowerLogic.Application"), PADS Layout ("PowerPCB.Application") or PADS Router
// ("BlazeRouter.Application"). A call that a program does not have fails with error 438; every
// call on a program that has ended fails with error 429.
class Application {
 public:
  virtual ~Application() = default;

  // Nothing (null) when no design is open.
  virtual std::shared_ptr<Document> activeDocument() = 0;
  // Opens a design file as the active document; error 1004 when it cannot be read.
  virtual void openDocument(const QString& path) = 0;

  virtual bool visible() = 0;
  virtual void setVisible(bool visible) = 0;
  virtual QString statusBarText() = 0;
  virtual void setStatusBarText(const QString& text) = 0;

  // A folder of the program's own (no trailing separator).
  virtual QString defaultFilePath() = 0;
  // PADS Logic: runs the macro of that name from the file.
  virtual void runMacro(const QString& file, const QString& macroName) = 0;
  // PADS Layout and PADS Router: one modeless command line ("z *", "ss R1", "s 100 200").
  virtual void modelessCmd(const QString& command) = 0;
};

}  // namespace partwright::automation::pads
