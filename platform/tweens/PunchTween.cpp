/*
 * Moves a vector along a fading sine wave around the value read at the start.
 */
#include "platform/tweens/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

// Vibrato 10 over 0.5 seconds makes 5 half waves; at least one is kept.
PunchTween::PunchTween(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      swings_(std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)))),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
  // Linear, so that the fade follows time.
  SetEase(Ease::Linear);
}

// With 2 swings and elasticity 0.5, share 0.25 gives 0.75 and share 0.75 gives -0.125.
float PunchTween::Swing(float share, int swings, float elasticity) {
  share = std::clamp(share, 0.0f, 1.0f);
  const float wave = std::sin(share * static_cast<float>(swings) * std::numbers::pi_v<float>);
  const float fade = 1 - share;
  return wave >= 0 ? wave * fade : wave * fade * elasticity;
}

void PunchTween::Apply(float easedShare, int) { setter_(rest_ + punch_ * Swing(easedShare, swings_, elasticity_)); }

}  // namespace platform
