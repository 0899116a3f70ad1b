#pragma once

#include <any>
#include <memory>

#include "framework/ui/effects/VisualEffect.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/particles/ParticleSystem.h"

namespace core {

// A particle burst that shows its object, plays its particles and stops itself once it has run
// longer than its duration. Designer fields: "particles" (a path), "duration".
class ParticlesEffect : public VisualEffect {
 public:
  platform::SceneReference<platform::ParticleSystem> particles;
  float duration = 0;

  void Play(const std::any& context) override;
  void Stop() override;
  bool IsActive() const { return isActive; }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Optional("particles", particles); }

 protected:
  ParticlesEffect() = default;
  // Settings only: a copy has not played.
  ParticlesEffect(const ParticlesEffect& other) : VisualEffect(other), particles(other.particles), duration(other.duration) {}

  virtual bool LastsForever() const { return false; }
  virtual std::shared_ptr<platform::ParticleSystem> Particles() const { return particles.Get(); }

  void OnFrameUpdate() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  float elapsedTime = 0;
  bool isActive = false;
};

}  // namespace core
