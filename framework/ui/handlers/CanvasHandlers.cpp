/*
 * Fills in an unset canvas before the references are visited, so the required check sees the
 * filled value.
 */
#include "framework/ui/handlers/CanvasHandlers.h"

namespace core {

void CanvasHandlers::Visit(platform::TemplateReferenceVisitor& visitor, platform::EngineComponent& handler,
                           platform::SceneReference<platform::Canvas>& canvas,
                           platform::SceneReference<platform::GraphicRaycaster>& raycaster) {
  // A path or a canvas set in code is left as it is.
  if (canvas.Path().empty() && !canvas.Get())
    if (const auto own = handler.GetSceneObject()) {
      canvas.Set(own->GetComponent<platform::Canvas>());
      // Reached only when the canvas was unset too.
      if (raycaster.Path().empty() && !raycaster.Get()) raycaster.Set(own->GetComponent<platform::GraphicRaycaster>());
    }
  visitor.Required("canvas", canvas);
  visitor.Optional("raycaster", raycaster);
}

}  // namespace core
