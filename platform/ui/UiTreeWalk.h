#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiPlacement.h"

namespace platform {

class Canvas;

// One object of a UI tree as the walk reaches it.
struct UiNode {
  const std::shared_ptr<SceneObject>& object;
  UiPlacement placement;
  CanvasGroup::Effect group;
  // In canvas units: what masks above the object leave visible.
  std::optional<Rect> clip;
  // False below a canvas whose raycaster is missing or off.
  bool raycastable = true;
};

// Depth first over the active objects of a root canvas in drawing order (parents before children,
// children in order, a child carrying a nested canvas placed among its siblings by that canvas's sort
// order, the others counting as 0), skipping disabled nested canvases. Objects without a rectangle
// take their parent's.
class UiTreeWalk {
 public:
  static void Visit(const Canvas& rootCanvas, const std::function<void(const UiNode&)>& visit);
};

}  // namespace platform
