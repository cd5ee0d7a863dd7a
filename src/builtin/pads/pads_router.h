#pragma once

#include "automation/pads/router.h"
#include "builtin/pads/design_context.h"

#include <QJsonArray>

namespace partwright::builtin::pads {

// PADS Router's router. Optimize and Route are recorded in the call log with the names of the
// objects selected at that moment.
class PadsRouter final : public automation::pads::Router {
 public:
  explicit PadsRouter(DesignContext context);

  void setRun(bool run) override;
  void setPause(bool pause) override;
  void optimize() override;
  void route() override;

 private:
  QJsonArray selectedNames() const;

  DesignContext context_;
};

}  // namespace partwright::builtin::pads
