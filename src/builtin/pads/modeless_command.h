#pragma once

#include "builtin/pads/design_context.h"

#include <QString>

namespace partwright::builtin::pads {

// The modeless commands of PADS Layout that the program sends: "z *" (all layers shown), "z N"
// (layer N shown alone), "ss REF" (select the object of that name), "s X Y" (centre the view on
// that point, in the document's unit). Anything else fails with error 1004.
class ModelessCommand {
 public:
  explicit ModelessCommand(DesignContext context);

  void run(const QString& command);

 private:
  void showLayers(const QString& which);
  void selectByName(const QString& name);
  void centreView(const QString& x, const QString& y);
  [[noreturn]] static void refuse(const QString& command);

  DesignContext context_;
};

}  // namespace partwright::builtin::pads
