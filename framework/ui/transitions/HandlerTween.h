#pragma once

#include <memory>
#include <utility>

#include "platform/tweens/Tween.h"

namespace core {

// The tween a transition handler plays for the latest state: starting the next one kills it, so a
// quick press and release never leaves two tweens fighting over one value. A copied handler starts
// without one.
class HandlerTween {
 public:
  HandlerTween() = default;
  HandlerTween(const HandlerTween&) {}
  HandlerTween& operator=(const HandlerTween&) { return *this; }

  void Play(std::shared_ptr<platform::Tween> tween) {
    if (current) current->Kill();
    current = std::move(tween);
    if (current) current->Play();
  }
  const std::shared_ptr<platform::Tween>& Current() const { return current; }

 private:
  std::shared_ptr<platform::Tween> current;
};

}  // namespace core
