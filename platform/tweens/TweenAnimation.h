#pragma once

#include <memory>
#include <vector>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/LoopType.h"
#include "platform/tweens/RotationMode.h"
#include "platform/tweens/TweenAnimationType.h"
#include "platform/tweens/Tween.h"

namespace platform {

// A tween described in a template: what it changes on its own scene object, to which value, how long,
// with which ease, delay and loops. Its tween is made once, on first use, and kept; with autoPlay it
// plays when the component starts. endValue holds as many numbers as the type needs: one for Fade, three for
// positions, angles, scales and punches, four for a colour (the fourth may be left out).
class TweenAnimation final : public EngineComponent, public JsonFields {
 public:
  std::shared_ptr<EngineComponent> Clone() const override;

  // The tween, made on first use; nothing when the object has nothing the type can change.
  std::shared_ptr<Tween> GetTween();
  bool HasTween() const { return tween_ != nullptr; }
  // From the start, delay included.
  void RestartTween();
  void CompleteTween();
  void PauseTween();

  TweenAnimationType animationType = TweenAnimationType::LocalScale;
  std::vector<float> endValue;
  // With isRelative the end value is added to the start value (angles always turn by it).
  bool isRelative = false;
  float duration = 1;
  float delay = 0;
  Ease ease = DefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  RotationMode rotationMode = RotationMode::BeyondFullTurn;
  int vibrato = 10;
  float elasticity = 1;
  bool autoPlay = true;

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  std::shared_ptr<Tween> MakeTween();
  float EndNumber(std::size_t index, float fallback) const;

  std::shared_ptr<Tween> tween_;
};

}  // namespace platform
