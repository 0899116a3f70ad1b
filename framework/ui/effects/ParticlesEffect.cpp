/*
 * Runs a particle system for a limited time and then returns its object to the pool. The frame
 * update counts the time and ends in the same Stop that callers use; subclasses choose the system
 * through Particles and may lift the limit through LastsForever.
 */
#include "framework/ui/effects/ParticlesEffect.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void ParticlesEffect::Play(const std::any&) {
  // A pooled instance starts its time again.
  elapsedTime = 0;
  isActive = true;
  if (const auto object = GetSceneObject()) object->SetActive(true);
  if (const auto system = Particles()) system->Play();
}

void ParticlesEffect::Stop() {
  isActive = false;
  if (const auto system = Particles()) system->Stop();
  ReleaseObject();
}

void ParticlesEffect::OnFrameUpdate() {
  if (!isActive) return;
  elapsedTime += platform::Engine::Current().Time().DeltaTime();
  // The comparison is strict: at duration 1 a total of exactly 1 still runs, and the next later
  // frame stops it.
  if (LastsForever() || elapsedTime <= duration) return;
  elapsedTime = 0;
  isActive = false;
  Stop();
}

void ParticlesEffect::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  VisualEffect::VisitJsonFields(visitor);
  visitor.Field("particles", particles);
  visitor.Field("duration", duration);
}

}  // namespace core
