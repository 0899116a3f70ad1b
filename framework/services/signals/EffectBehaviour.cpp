#include "framework/services/signals/EffectBehaviour.h"

#include "framework/entities/controllers/SceneObjectReleaser.h"
#include "framework/services/signals/SignalsHandlerController.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void EffectBehaviour::Stop() {
  const auto sceneObject = GetSceneObject();
  if (!sceneObject || !sceneObject->ActiveSelf()) return;
  CustomStop();
  if (const auto controller = handlerController.lock()) controller->RemoveFromActiveHandlers(*this);
  SceneObjectReleaser::Release(sceneObject);
}

void EffectBehaviour::OnUpdate(float gameDeltaTime) {
  elapsedTime += gameDeltaTime;
  if (releaseAfter < elapsedTime) Stop();
}

void EffectBehaviour::SetReleaseTimerIfRequired() {
  if (!hasReleaseTimer) return;
  elapsedTime = 0;
}

void EffectBehaviour::OnFrameUpdate() {}

void EffectBehaviour::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("rootToAgent", rootToAgent);
  visitor.Field("hasReleaseTimer", hasReleaseTimer);
  visitor.Field("releaseAfter", releaseAfter);
}

}  // namespace core
