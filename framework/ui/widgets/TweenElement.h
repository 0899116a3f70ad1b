#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "platform/tweens/Tween.h"

namespace core {

// An element that runs one looping tween while shown: made once, played on show (and when started,
// with startOnStart), paused on hide. Designer field: "startOnStart" (true).
class TweenElement : public UIElement {
 public:
  bool startOnStart = true;

  const std::shared_ptr<platform::Tween>& Tween();

 protected:
  TweenElement() = default;
  // Settings only: the copy makes its own tween.
  TweenElement(const TweenElement& other) : UIElement(other), startOnStart(other.startOnStart) {}

  virtual std::shared_ptr<platform::Tween> CreateTween() = 0;

  void OnStarted() override;
  void OnShow(const UiContext& context, TransitionMode mode) override;
  void OnHide(TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::shared_ptr<platform::Tween> tween;
};

}  // namespace core
