/*
 * Creates a transition's tween lazily and pauses it on request.
 */
#include "framework/ui/handlers/TweenTransition.h"

namespace core {

const std::shared_ptr<platform::Tween>& TweenTransition::Tween() {
  if (!tween) {
    tween = BaseTween();
    tween->SetEase(info.ease);
    if (info.delay > 0) tween->SetDelay(info.delay);
  }
  return tween;
}

void TweenTransition::Interrupt() {
  // Interrupting a transition that was not yet played builds no tween.
  if (tween && tween->IsPlaying()) tween->Pause();
}

}  // namespace core
