/*
 * Builds the time counter's scene object and completes in one call.
 */
#include "framework/services/startup/CreateTimeCounter.h"

#include "framework/services/startup/KeepAcrossLoadsBehaviour.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/time/TimeCounter.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void CreateTimeCounter::Enter(const StackStateMachinePtr& stateMachine) {
  const auto object = platform::SceneObject::Create("TimeCounter");
  // Asks the scene system to keep the object; without it a scene load could take the counter away.
  object->AddComponent<KeepAcrossLoadsBehaviour>();
  object->AddComponent<TimeCounter>();
  stateMachine->StateCompleted(*this);
}

}  // namespace core
