/*
 * Shows an effect by setting its release timer, if required, and then activating its scene object.
 */
#include "framework/services/signals/SimpleEffectBehavior.h"

#include "platform/engine/objects/SceneObject.h"

namespace core {

void SimpleEffectBehavior::HandleSignal(SignalsHandlerController&, const Signal&) {
  SetReleaseTimerIfRequired();
  if (const auto sceneObject = GetSceneObject()) sceneObject->SetActive(true);
}

}  // namespace core
