/*
 * Asks the effects manager for the angry face and completes at once, even when the scene has no
 * manager.
 */
#include "framework/ui/effects/ShowAngrySmileState.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/ui/effects/EffectsManager.h"

namespace core {

void ShowAngrySmileState::Enter(const StackStateMachinePtr& stateMachine) {
  if (const auto manager = EffectsManager::Instance()) manager->ShowAngrySmile(target);
  stateMachine->StateCompleted(*this);
}

}  // namespace core
