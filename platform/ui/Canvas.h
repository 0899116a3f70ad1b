#pragma once

#include <memory>
#include <vector>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace platform {

class RectTransform;

// The top of a UI tree. A root canvas (no canvas above it) covers the screen: its rectangle is the
// screen in canvas units, which its CanvasScaler sets. Root canvases are drawn in sort order (lower
// first, the scene order for equal ones) and hit in the reverse order; a nested canvas's sort order
// places its object among its siblings the same way (objects without a canvas count as 0). A disabled
// canvas, root or nested, is neither drawn nor hit.
class Canvas final : public EngineComponent, public JsonFields {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<Canvas>(*this); }

  int sortOrder = 0;

  bool IsRootCanvas() const;
  // Pixels per canvas unit on the present screen (Screen).
  float ScaleFactor() const;
  // Sizes the root canvas's rectangle to the screen.
  void FitToScreen();

  // The running root canvases in drawing order.
  static std::vector<std::shared_ptr<Canvas>> RootCanvases();
  // The root canvas above the object (or on it), if any.
  static std::shared_ptr<Canvas> RootCanvasOf(const class SceneObject& object);

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;
  // A canvas that starts or stops changes what is laid out.
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace platform
