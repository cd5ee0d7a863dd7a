#pragma once

#include "builtin/pads/design_model.h"
#include "builtin/pads/program_core.h"

#include <QJsonArray>
#include <QString>

#include <memory>

namespace partwright::builtin::pads {

// What every object of an open design holds: the program it belongs to and the design itself.
struct DesignContext {
  std::shared_ptr<ProgramCore> core;
  std::shared_ptr<DesignModel> model;

  // True when a read would pass without a trace: the program runs and nothing records or fails
  // reads. The reads a command makes per part test it first, so that a board of many parts is not
  // slowed down by call names and arguments that nobody looks at.
  bool readPassesUnseen() const { return core->running() && !core->log().watchesReads(); }

  void read(const QString& call, const QJsonArray& args = {}) const {
    core->enter(CallKind::Read, call, args);
  }
  void act(const QString& call, const QJsonArray& args = {}) const {
    core->enter(CallKind::Action, call, args);
  }
  void changed() const { core->changed(); }
};

}  // namespace partwright::builtin::pads
