#pragma once

#include <functional>
#include <utility>

#include "platform/tweens/Tween.h"
#include "platform/tweens/TweenValues.h"

namespace platform {

// A tween of one value (float, Vector2, Vector3 or Color) from what the getter answers when the
// tween starts to the end value, written through the setter.
template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, T endValue, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

  T StartValue() const { return start_; }
  T EndValue() const { return end_; }

 protected:
  void OnStart() override { start_ = getter_(); }
  void Apply(float easedShare, int) override { setter_(TweenValues::Lerp(start_, end_, easedShare)); }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
};

}  // namespace platform
