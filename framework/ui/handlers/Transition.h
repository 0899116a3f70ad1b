#pragma once

#include "framework/ui/elements/TransitionMode.h"
#include "platform/core/JsonFields.h"
#include "platform/tweens/Ease.h"

namespace core {

// The settings of one fade or slide of a handler; off until the template enables it.
// Designer fields: "enable" (false), "ease" (OutQuad), "duration" (0.2), "delay" (0), "mode" (Any).
class Transition final : public platform::JsonFields {
 public:
  bool enable = false;
  platform::Ease ease = platform::Ease::OutQuad;
  float duration = 0.2f;
  float delay = 0;
  TransitionMode mode = TransitionMode::Any;

  bool CanHandle(TransitionMode m) const { return enable && SharesBit(m, mode); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("enable", enable);
    visitor.Field("ease", ease);
    visitor.Field("duration", duration);
    visitor.Field("delay", delay);
    visitor.Field("mode", mode);
  }
};

}  // namespace core
