#pragma once

#include "framework/ui/elements/IElementHideHandler.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// A hide handler that acts for the modes of its mask. Designer field: "mode" (Any).
class ElementHideHandler : public platform::EngineComponent, public platform::JsonFields, public IElementHideHandler {
 public:
  TransitionMode mode = TransitionMode::Any;

  bool CanHandleHide(TransitionMode m) override { return SharesBit(m, mode); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("mode", mode); }
};

}  // namespace core
