/*
 * Extends the button's change of state by passing it on to the listed handlers. The base runs
 * first in each override, and the instant flag goes to the base alone, as handlers take no such
 * argument.
 */
#include "framework/ui/transitions/TransitionButton.h"

namespace core {

void TransitionButton::DoStateTransition(platform::SelectionState state, bool instant) {
  Button::DoStateTransition(state, instant);
  switch (state) {
    case platform::SelectionState::Normal:
    case platform::SelectionState::Selected: TransitionHandler::Normal(transitionHandlers); break;
    // The handlers keep their last look, so going from Pressed to Highlighted still shows the
    // pressed one until another state arrives.
    case platform::SelectionState::Highlighted: break;
    case platform::SelectionState::Pressed: TransitionHandler::Pressed(transitionHandlers); break;
    case platform::SelectionState::Disabled: TransitionHandler::Disabled(transitionHandlers); break;
  }
}

void TransitionButton::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  Button::VisitReferences(visitor);
  TransitionHandler::VisitList(visitor, "transitionHandlers", transitionHandlers);
}

void TransitionButton::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  Button::VisitJsonFields(visitor);
  visitor.Field("transitionHandlers", transitionHandlers);
}

}  // namespace core
