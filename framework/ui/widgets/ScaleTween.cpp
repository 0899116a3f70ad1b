/*
 * Builds an endless linear yoyo of the object's scale and, unlike the rotation tweens, leaves
 * starting it to TweenElement.
 */
#include "framework/ui/widgets/ScaleTween.h"

#include "platform/tweens/Tweens.h"

namespace core {

std::shared_ptr<platform::Tween> ScaleTween::CreateTween() {
  auto tween = platform::Tweens::LocalScale(GetSceneObject(), targetScale, duration);
  tween->SetEase(platform::Ease::Linear).SetLoops(platform::Tween::InfiniteLoops, platform::LoopType::Yoyo);
  return tween;
}

}  // namespace core
