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

  void read(const QString& call, const QJsonArray& args = {}) const {
    core->enter(CallKind::Read, call, args);
  }
  void act(const QString& call, const QJsonArray& args = {}) const {
    core->enter(CallKind::Action, call, args);
  }
  void changed() const { core->changed(); }
};

}  // namespace partwright::builtin::pads
