/*
 * Builds an endless sequence of two colour tweens that run side by side, each reading and writing
 * the gradient through a handle.
 */
#include "framework/ui/widgets/GradientTween.h"

#include "platform/engine/objects/ObjectHandle.h"
#include "platform/tweens/Sequence.h"
#include "platform/tweens/Tweens.h"

namespace core {

std::shared_ptr<platform::Tween> GradientTween::CreateTween() {
  // The lambdas outlive this call, so they look the gradient up at each use; when the lookup gives
  // nothing, the getters return white and the setters do nothing.
  const platform::ObjectHandle<platform::Gradient> target(gradient.Get());
  auto first = platform::Tweens::To(
      [target] {
        const auto held = target.Get();
        return held ? held->color1 : platform::Color::White();
      },
      [target](const platform::Color& value) {
        if (const auto held = target.Get()) held->color1 = value;
      },
      color1, duration1);
  auto second = platform::Tweens::To(
      [target] {
        const auto held = target.Get();
        return held ? held->color2 : platform::Color::White();
      },
      [target](const platform::Color& value) {
        if (const auto held = target.Get()) held->color2 = value;
      },
      color2, duration1);
  first->SetEase(platform::Ease::Linear);
  second->SetEase(platform::Ease::Linear);
  auto sequence = platform::Tweens::NewSequence();
  // Join starts the second tween together with the first, so both colours arrive after duration1
  // and turn back as one.
  sequence->Append(first).Join(second);
  sequence->SetLoops(platform::Tween::InfiniteLoops, platform::LoopType::Yoyo);
  if (const auto held = target.Get()) sequence->SetTarget(held);
  return sequence;
}

}  // namespace core
