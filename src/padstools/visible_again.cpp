/*
 * Hides the window at construction and shows it at destruction, whatever its state before; a
 * failed call is skipped.
 */
#include "padstools/visible_again.h"

#include "padstools/browser_pads.h"

namespace partwright::padstools {

VisibleAgain::VisibleAgain(std::shared_ptr<automation::pads::Application> app)
    : app_(std::move(app)) {
  step([&] { ap::requireObject(app_).setVisible(false); });
}

VisibleAgain::~VisibleAgain() {
  step([&] { ap::requireObject(app_).setVisible(true); });
}

}  // namespace partwright::padstools
