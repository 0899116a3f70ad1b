#pragma once

#include <memory>
#include <vector>

#include "platform/core/RandomRange.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A small particle effect of our own: while playing it emits squares from the centre of its rectangle
// in random directions, each moving at the speed for its lifetime while its colour goes from the start
// colour to the end colour. Stopping ends the emission and clears what is flying. It takes no rays
// unless raycastTarget is set.
// Designer fields: "rate" (particles a second, 10), "lifetime" (seconds, 1), "speed" (canvas units a
// second, 100), "size" (canvas units, 10), "maxParticles" (64), "startColor" (white), "endColor"
// (transparent white).
class ParticleSystem final : public Graphic {
 public:
  ParticleSystem();
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<ParticleSystem>(*this); }

  float rate = 10;
  float lifetime = 1;
  float speed = 100;
  float size = 10;
  int maxParticles = 64;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);

  void Play() { playing_ = true; }
  void Stop();
  bool IsPlaying() const { return playing_; }
  std::size_t ParticleCount() const { return particles_.size(); }

  void Draw(const UiDrawContext& context) const override;

 protected:
  void OnFrameUpdate() override;
  void VisitJsonFields(JsonFieldVisitor& visitor) override;

 private:
  struct Particle {
    Vector2 offset;
    Vector2 velocity;
    float age = 0;
  };

  void Advance(float deltaTime);
  void Emit();

  std::vector<Particle> particles_;
  float pendingEmission_ = 0;
  bool playing_ = false;
  RandomRange random_;
};

}  // namespace platform
