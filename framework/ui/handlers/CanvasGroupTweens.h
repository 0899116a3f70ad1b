#pragma once

#include <limits>
#include <memory>

#include "platform/engine/objects/ObjectHandle.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace core {

// The fades of canvas groups that the handlers share.
class CanvasGroupTweens {
 public:
  // The group's alpha to the value; the tween holds the group weakly and dies with it.
  static std::shared_ptr<platform::Tween> Fade(const std::shared_ptr<platform::CanvasGroup>& group, float alpha,
                                               float duration);
  // Below the smallest positive float: no time at all.
  static bool IsZero(float seconds) { return seconds < std::numeric_limits<float>::denorm_min(); }
};

}  // namespace core
