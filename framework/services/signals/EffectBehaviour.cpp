/*
 * Brings the ways an effect can end together in Stop: a signal, the release timer, or a frame
 * without a time system. SetReleaseTimerIfRequired joins the time system, OnUpdate adds up the
 * age, and Stop undoes the registrations before it releases the object.
 */
#include "framework/services/signals/EffectBehaviour.h"

#include "framework/entities/controllers/SceneObjectReleaser.h"
#include "framework/services/signals/SignalsHandlerController.h"
#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemLookup.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void EffectBehaviour::Stop() {
  const auto sceneObject = GetSceneObject();
  if (!sceneObject || !sceneObject->ActiveSelf()) return;
  // Runs before the object is released, so an override can still use it.
  CustomStop();
  if (hasReleaseTimer)
    if (const auto time = TimeSystemLookup::Get()) time->RemoveUpdatable(Self());
  // The weak pointer may have expired with its controller; then there is no list left to leave.
  if (const auto controller = handlerController.lock()) controller->RemoveFromActiveHandlers(*this);
  SceneObjectReleaser::Release(sceneObject);
}

void EffectBehaviour::OnUpdate(float gameDeltaTime) {
  // An object destroyed without stopping leaves the game time it was ticking in.
  if (!GetSceneObject()) {
    if (const auto time = TimeSystemLookup::Get()) time->RemoveUpdatable(Self());
    return;
  }
  elapsedTime += gameDeltaTime;
  // The limit itself does not stop the effect: with releaseAfter 2 and ticks of 0.5, the fourth
  // tick reaches 2.0 and the fifth, at 2.5, stops it.
  if (releaseAfter < elapsedTime) Stop();
}

void EffectBehaviour::SetReleaseTimerIfRequired() {
  if (!hasReleaseTimer) return;
  elapsedTime = 0;
  // Ages only while game time runs.
  if (const auto time = TimeSystemLookup::Get()) time->AddUpdatable(Self(), false);
}

void EffectBehaviour::OnFrameUpdate() {
  if (!TimeSystemLookup::Get()) Stop();
}

std::shared_ptr<IUpdatable> EffectBehaviour::Self() {
  // shared_from_this requires that a shared_ptr already owns the behaviour, so this cannot be
  // called from a constructor.
  return std::dynamic_pointer_cast<IUpdatable>(shared_from_this());
}

void EffectBehaviour::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("rootToAgent", rootToAgent);
  visitor.Field("hasReleaseTimer", hasReleaseTimer);
  visitor.Field("releaseAfter", releaseAfter);
}

}  // namespace core
