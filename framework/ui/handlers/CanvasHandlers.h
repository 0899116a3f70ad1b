#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace core {

// What the canvas handlers share: an unset canvas is the one on the handler's own object, as the
// editor would have filled it in; a template with neither fails its load.
class CanvasHandlers {
 public:
  static void Visit(platform::TemplateReferenceVisitor& visitor, platform::EngineComponent& handler,
                    platform::SceneReference<platform::Canvas>& canvas,
                    platform::SceneReference<platform::GraphicRaycaster>& raycaster);
};

}  // namespace core
