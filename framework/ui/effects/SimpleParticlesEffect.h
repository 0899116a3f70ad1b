#pragma once

#include <memory>

#include "framework/ui/effects/ParticlesEffect.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// A particle effect of a template; a negative duration never stops by itself. Without a "particles"
// path it plays the first particle system below its object. Duration 1 unless the template says.
class SimpleParticlesEffect final : public ParticlesEffect {
 public:
  SimpleParticlesEffect() { duration = 1; }
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SimpleParticlesEffect>(*this); }

 protected:
  bool LastsForever() const override { return duration < 0; }
  std::shared_ptr<platform::ParticleSystem> Particles() const override {
    if (auto named = particles.Get()) return named;
    const auto object = GetSceneObject();
    if (!object) return nullptr;
    const auto below = object->GetComponentsInChildren<platform::ParticleSystem>(true);
    return below.empty() ? nullptr : below.front();
  }
};

}  // namespace core
