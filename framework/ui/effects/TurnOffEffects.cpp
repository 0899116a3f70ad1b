/*
 * Has the effects manager release its running effects, then completes at once, whether or not a
 * manager exists.
 */
#include "framework/ui/effects/TurnOffEffects.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/ui/effects/EffectsManager.h"

namespace core {

void TurnOffEffects::Enter(const StackStateMachinePtr& stateMachine) {
  if (const auto manager = EffectsManager::Instance()) manager->ReleaseEffects();
  stateMachine->StateCompleted(*this);
}

}  // namespace core
