#pragma once

#include "framework/ui/elements/TransitionMode.h"
#include "platform/core/JsonFields.h"
#include "platform/tweens/Ease.h"

namespace core {

// The settings of a tween transition. Designer fields: "ease" (OutQuad), "duration" (0.2), "delay" (0),
// "mode" (Any).
class TransitionInfo final : public platform::JsonFields {
 public:
  platform::Ease ease = platform::Ease::OutQuad;
  float duration = 0.2f;
  float delay = 0;
  TransitionMode mode = TransitionMode::Any;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("ease", ease);
    visitor.Field("duration", duration);
    visitor.Field("delay", delay);
    visitor.Field("mode", mode);
  }
};

}  // namespace core
