/*
 * Simulates and draws short-lived squares that fly out from the centre of a rectangle. Each frame
 * ages and moves the living particles, drops the expired ones and then emits new ones while
 * playing. Drawing only reads that state and works out position and colour afresh from each
 * particle's offset and age.
 */
#include "platform/ui/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"

namespace platform {

namespace {

Color Mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

}  // namespace

ParticleSystem::ParticleSystem() { raycastTarget = false; }

void ParticleSystem::Stop() {
  playing_ = false;
  particles_.clear();
  pendingEmission_ = 0;
}

void ParticleSystem::OnFrameUpdate() {
  if (!playing_ && particles_.empty()) return;
  Advance(Engine::Current().Time().DeltaTime());
}

// Emission comes after ageing and removal, so a new particle starts at age 0 and expired ones have
// already freed their places under the cap.
void ParticleSystem::Advance(float deltaTime) {
  for (auto& particle : particles_) {
    particle.age += deltaTime;
    particle.offset.x += particle.velocity.x * deltaTime;
    particle.offset.y += particle.velocity.y * deltaTime;
  }
  std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= lifetime; });
  if (!playing_) return;
  // The fraction carries over between frames: rate 10 over 0.25 s adds 2.5, which emits two and
  // keeps 0.5. A negative rate counts as 0.
  pendingEmission_ += std::max(0.0f, rate) * deltaTime;
  while (pendingEmission_ >= 1) {
    pendingEmission_ -= 1;
    Emit();
  }
}

void ParticleSystem::Emit() {
  // At the cap the particle is dropped, not postponed, because the caller has already taken it off
  // the pending amount.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  const float angle = random_.Range(0.0f, 2 * std::numbers::pi_v<float>);
  particles_.push_back({{0, 0}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0});
}

void ParticleSystem::Draw(const UiDrawContext& context) const {
  const Vector2 centre = context.placement.local.Center();
  const Vector2 half{size * context.placement.scale.x / 2, size * context.placement.scale.y / 2};
  for (const auto& particle : particles_) {
    const Vector2 at = context.placement.ToCanvas({centre.x + particle.offset.x, centre.y + particle.offset.y});
    DrawCommand command;
    command.kind = DrawKind::SolidRect;
    command.rect = context.ToPixels({at.x - half.x, at.y - half.y, half.x * 2, half.y * 2});
    // The lifetime check avoids a division by zero. At age 0.25 of a lifetime of 1, the colour is
    // a quarter of the way to the end colour.
    Color drawn = Mix(startColor, endColor, lifetime > 0 ? std::clamp(particle.age / lifetime, 0.0f, 1.0f) : 1) * DrawnColor();
    drawn.a *= context.alpha;
    command.color = drawn;
    command.clip = context.clip;
    command.source = context.source;
    context.renderer.Draw(command);
  }
}

void ParticleSystem::VisitJsonFields(JsonFieldVisitor& visitor) {
  Graphic::VisitJsonFields(visitor);
  visitor.Field("rate", rate);
  visitor.Field("lifetime", lifetime);
  visitor.Field("speed", speed);
  visitor.Field("size", size);
  visitor.Field("maxParticles", maxParticles);
  visitor.Field("startColor", startColor);
  visitor.Field("endColor", endColor);
}

}  // namespace platform
