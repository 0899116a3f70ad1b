/*
 * Turns a rotation either by scaling Euler angles or by scaling one angle about a fixed axis,
 * which OnStart works out for Apply.
 */
#include "platform/tweens/RotationTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

RotationTween::RotationTween(Getter getter, Setter setter, Vector3 byDegrees, float duration, RotationMode mode)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), by_(byDegrees), mode_(mode) {}

void RotationTween::OnStart() {
  start_ = getter_();
  startAngles_ = start_.EulerAngles();
  if (mode_ != RotationMode::ShortestPath) return;
  // Relative to the start orientation, which is why Apply multiplies it on the right of start_.
  Quaternion turn = start_.Inverse() * Quaternion::Euler(startAngles_ + by_);
  // The shorter of the two ways round.
  if (turn.w < 0) turn = {-turn.x, -turn.y, -turn.z, -turn.w};
  // Rounding can push w just past 1, where acos has no result.
  const float halfAngle = std::acos(std::clamp(turn.w, -1.0f, 1.0f));
  const float sine = std::sin(halfAngle);
  turnDegrees_ = 2 * halfAngle * 180 / std::numbers::pi_v<float>;
  // With almost no turn the axis cannot be computed, so the default one stays.
  if (sine > 1e-6f) turnAxis_ = Vector3(turn.x, turn.y, turn.z) * (1 / sine);
}

void RotationTween::Apply(float easedShare, int) {
  if (mode_ == RotationMode::BeyondFullTurn) {
    setter_(Quaternion::Euler(startAngles_ + by_ * easedShare));
    return;
  }
  setter_(start_ * Quaternion::AngleAxis(turnDegrees_ * easedShare, turnAxis_));
}

}  // namespace platform
