#pragma once

#include <memory>

#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/ui/widgets/Button.h"

namespace core {

// A button whose every change of state, after its own tint, drives its transition handlers: normal
// and selected show the normal look, pressed the pressed one, disabled the disabled one; highlighted
// changes nothing. Designer field: "transitionHandlers" (paths, "Icon#1" for a second handler of an
// object), besides the button's own.
class TransitionButton final : public platform::Button {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<TransitionButton>(*this); }

  TransitionHandler::References transitionHandlers;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void DoStateTransition(platform::SelectionState state, bool instant) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
