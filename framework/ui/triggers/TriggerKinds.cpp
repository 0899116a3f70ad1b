/*
 * Ties each pointer trigger class to the kind name that templates use for it, so a name changed
 * here no longer matches templates written with the old one.
 */
#include "framework/ui/triggers/TriggerKinds.h"

#include "framework/ui/triggers/ObservablePointerClickWithinThresholdTrigger.h"
#include "framework/ui/triggers/ObservableStickClickTrigger.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

void RegisterTriggerKinds(platform::SceneComponentKinds& kinds) {
  kinds.Add<ObservablePointerClickWithinThresholdTrigger>("ObservablePointerClickWithinThresholdTrigger");
  kinds.Add<ObservableStickClickTrigger>("ObservableStickClickTrigger");
}

}  // namespace core
