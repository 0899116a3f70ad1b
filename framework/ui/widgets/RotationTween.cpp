/*
 * Builds an endless rotation that is already playing when TweenElement receives it.
 */
#include "framework/ui/widgets/RotationTween.h"

#include "platform/tweens/Tweens.h"

namespace core {

std::shared_ptr<platform::Tween> RotationTween::CreateTween() {
  auto tween = platform::Tweens::LocalRotateBy(GetSceneObject(), targetRotation, duration, platform::RotationMode::BeyondFullTurn);
  // Restart goes back to the starting angle, so whole turns such as 360 degrees loop without a
  // visible jump.
  tween->SetEase(platform::Ease::Linear).SetLoops(platform::Tween::InfiniteLoops, platform::LoopType::Restart);
  tween->Play();
  return tween;
}

}  // namespace core
