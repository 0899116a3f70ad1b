/*
 * Builds an endless yoyo rotation of the component's own object, already playing when TweenElement
 * receives it.
 */
#include "framework/ui/widgets/RotationPingPong.h"

#include "platform/tweens/Tweens.h"

namespace core {

std::shared_ptr<platform::Tween> RotationPingPong::CreateTween() {
  auto tween = platform::Tweens::LocalRotateBy(GetSceneObject(), targetRotation, duration, platform::RotationMode::ShortestPath);
  tween->SetEase(ease).SetLoops(platform::Tween::InfiniteLoops, platform::LoopType::Yoyo);
  tween->Play();
  return tween;
}

}  // namespace core
