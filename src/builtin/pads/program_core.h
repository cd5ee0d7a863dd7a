#pragma once

#include "builtin/pads/call_log.h"
#include "builtin/pads/design_model.h"
#include "builtin/pads/pads_program.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace partwright::builtin::pads {

// The state of one running built-in PADS program that every object handed out shares: whether it
// still runs, its window state, its open design and its call log.
class ProgramCore {
 public:
  explicit ProgramCore(automation::PadsProgram kind);

  automation::PadsProgram kind() const { return kind_; }
  QString programName() const;
  bool running() const { return running_; }
  void end() { running_ = false; }

  // Every call passes here first: error 429 once the program has ended, then the log and the
  // failure rules.
  void enter(CallKind kind, const QString& call, const QJsonArray& args = {});
  // The error of a call this program does not have.
  [[noreturn]] static void notSupported(const QString& call);

  CallLog& log() { return log_; }
  std::shared_ptr<DesignModel> document() const { return document_; }
  void setDocument(std::shared_ptr<DesignModel> document);

  bool visible = false;
  QString statusBarText;
  // The macro files run so far, each as its bytes when RunMacro read it, with the name given.
  struct RanMacro {
    QString file;
    QByteArray bytes;
  };
  std::vector<RanMacro> ranMacros;
  // The program's own folder (DefaultFilePath); removed when the program object goes.
  QString folder() const { return folder_.path(); }

  // Observers of any change of the design or of the window state (the program's window).
  int addObserver(std::function<void()> observer);
  void removeObserver(int id);
  void changed();

 private:
  automation::PadsProgram kind_;
  bool running_ = true;
  CallLog log_;
  std::shared_ptr<DesignModel> document_;
  QTemporaryDir folder_;
  std::map<int, std::function<void()>> observers_;
  int nextObserver_ = 1;
};

}  // namespace partwright::builtin::pads
