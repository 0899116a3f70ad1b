#include "framework/services/scenarios/steps/WaitForClickBehaviour.h"

#include "platform/ui/events/PrimaryPointer.h"

namespace core {

void WaitForClickBehaviour::OnFrameUpdate() {
  if (!platform::PrimaryPointer::WentDownThisFrame() || !onClick) return;
  // A copy: the listener may destroy this component.
  const auto listener = onClick;
  listener();
}

}  // namespace core
