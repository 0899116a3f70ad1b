/*
 * Disables a raycaster and then its canvas, the latter directly or by a timed call, with unset
 * references filled in by CanvasHandlers.
 */
#include "framework/ui/handlers/CanvasHideHandler.h"

#include "framework/foundation/utilities/SceneObjectExtensions.h"
#include "framework/ui/handlers/CanvasHandlers.h"

namespace core {

void CanvasHideHandler::OnHide(UIElement&, TransitionMode) {
  // Comes before the canvas check and the delay, so clicks stop even while the canvas is still
  // visible.
  if (const auto rays = raycaster.Get()) rays->SetEnabled(false);
  const auto target = canvas.Get();
  if (!target) return;
  if (delay <= 0) {
    target->SetEnabled(false);
    return;
  }
  // The timed call holds a handle, so a canvas destroyed during the delay is simply skipped.
  const platform::ObjectHandle<platform::Canvas> handle(target);
  SceneObjectExtensions::InvokeAfterTime(
      std::static_pointer_cast<platform::EngineComponent>(shared_from_this()),
      [handle] {
        if (const auto live = handle.Get()) live->SetEnabled(false);
      },
      delay);
}

void CanvasHideHandler::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  CanvasHandlers::Visit(visitor, *this, canvas, raycaster);
}

void CanvasHideHandler::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  ElementHideHandler::VisitJsonFields(visitor);
  visitor.Field("canvas", canvas);
  visitor.Field("raycaster", raycaster);
  visitor.Field("delay", delay);
}

}  // namespace core
