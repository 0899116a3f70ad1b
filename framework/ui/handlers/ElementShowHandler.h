#pragma once

#include "framework/ui/elements/IElementShowHandler.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// A show handler that acts for the modes of its mask. Designer field: "mode" (Any).
class ElementShowHandler : public platform::EngineComponent, public platform::JsonFields, public IElementShowHandler {
 public:
  TransitionMode mode = TransitionMode::Any;

  bool CanHandleShow(TransitionMode m) override { return SharesBit(m, mode); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("mode", mode); }
};

}  // namespace core
