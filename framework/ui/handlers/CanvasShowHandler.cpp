/*
 * Turns on a canvas and its raycaster through HandlerDelay, which gets handles to the two objects
 * and not to this component, so a waiting call does not depend on the handler itself.
 */
#include "framework/ui/handlers/CanvasShowHandler.h"

#include "framework/ui/handlers/CanvasHandlers.h"
#include "framework/ui/handlers/HandlerDelay.h"

namespace core {

void CanvasShowHandler::OnShow(UIElement&, TransitionMode) {
  const platform::ObjectHandle<platform::Canvas> target(canvas.Get());
  const platform::ObjectHandle<platform::GraphicRaycaster> rays(raycaster.Get());
  HandlerDelay::After(delay, [target, rays] {
    if (const auto live = target.Get()) live->SetEnabled(true);
    if (const auto live = rays.Get()) live->SetEnabled(true);
  });
}

void CanvasShowHandler::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  CanvasHandlers::Visit(visitor, *this, canvas, raycaster);
}

void CanvasShowHandler::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  // The base call reads "mode", the mask that CanHandleShow tests; without it the mask would stay
  // at Any.
  ElementShowHandler::VisitJsonFields(visitor);
  visitor.Field("canvas", canvas);
  visitor.Field("raycaster", raycaster);
  visitor.Field("delay", delay);
}

}  // namespace core
