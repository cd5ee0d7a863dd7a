#pragma once

#include "automation/pads/view.h"
#include "builtin/pads/design_context.h"

namespace partwright::builtin::pads {

// The active view. It shows a box of the design; its zoom follows the box (100 for a view 1000
// mils across), and SetScale keeps the factor it is given as the view's scale.
class PadsView final : public automation::pads::View {
 public:
  explicit PadsView(DesignContext context);

  void setExtentsToSelection() override;
  void setExtents(double x1, double y1, double x2, double y2) override;
  void setExtentsToSheet() override;
  double zoom() override;
  void setScale(double factor) override;
  void refresh() override;

 private:
  DesignContext context_;
};

}  // namespace partwright::builtin::pads
