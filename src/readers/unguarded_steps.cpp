/*
 * Records the first failed step, shows its message and calls off the conversion.
 */
#include "readers/unguarded_steps.h"

namespace partwright::readers {

void UnguardedSteps::fail(const QString& what, const QString& reason) {
  failed_ = true;
  ctx_.prompts.inform(what + QStringLiteral("失败\n") + reason);
  tool_.skipConversion();
}

}  // namespace partwright::readers
