/*
 * Switches a canvas and its raycaster together. A hide with a positive hideDelay runs as a wait
 * followed by an action, and stateMachine holds that sequence so that the next show or hide can
 * interrupt it.
 */
#include "framework/ui/handlers/CanvasShowHideHandler.h"

#include "framework/services/statemachine/ActionState.h"
#include "framework/services/waiting/WaitTimerState.h"
#include "framework/ui/handlers/CanvasHandlers.h"

namespace core {

void CanvasShowHideHandler::OnShow(UIElement&, TransitionMode) {
  // Comes before the enabling, or the timer of an earlier hide would switch the canvas off under
  // the new show.
  if (const auto pending = std::move(stateMachine)) pending->Interrupt("Cancel");
  stateMachine = nullptr;
  if (const auto live = canvas.Get()) live->SetEnabled(true);
  if (const auto live = raycaster.Get()) live->SetEnabled(true);
}

void CanvasShowHideHandler::OnHide(UIElement&, TransitionMode) {
  if (hideDelay <= 0) {
    Disable();
    return;
  }
  // A repeated hide starts the wait again: with a hideDelay of 2, hides at 0 s and 1 s switch the
  // canvas off at 3 s.
  if (const auto pending = std::move(stateMachine)) pending->Interrupt("Cancel");
  // This handler holds the sequence, so a strong pointer in the action would keep both alive.
  const platform::ObjectHandle<CanvasShowHideHandler> self(std::static_pointer_cast<CanvasShowHideHandler>(shared_from_this()));
  stateMachine = SequenceSSM::CreateAndRun({std::make_shared<WaitTimerState>(hideDelay), std::make_shared<ActionState>([self] {
                                              if (const auto handler = self.Get()) {
                                                handler->Disable();
                                                handler->stateMachine = nullptr;
                                              }
                                            })});
}

void CanvasShowHideHandler::Disable() {
  if (const auto live = canvas.Get()) live->SetEnabled(false);
  if (const auto live = raycaster.Get()) live->SetEnabled(false);
}

void CanvasShowHideHandler::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  CanvasHandlers::Visit(visitor, *this, canvas, raycaster);
}

void CanvasShowHideHandler::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("canvas", canvas);
  visitor.Field("raycaster", raycaster);
  visitor.Field("hideDelay", hideDelay);
}

}  // namespace core
