#pragma once

#include <memory>
#include <vector>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/RaycastResult.h"

namespace platform {

class PointerInputModule;

// The scene's one event system: what the pointer hits, which object is selected, and the input module
// on its object that turns pointer input into events. The first running one is Current.
class EventSystem final : public EngineComponent, public JsonFields {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<EventSystem>(*this); }

  // How far, in pixels, a press must move before it becomes a drag.
  int pixelDragThreshold = 10;

  static std::shared_ptr<EventSystem> Current();

  // The graphics under the screen point (pixels, origin bottom left), front to back: root canvases
  // from the highest sort order, within one the last drawn first. Only running raycast-target
  // graphics of canvases with a running raycaster count, not below a group that does not block rays,
  // and not outside the masks above them.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
  // Whether a UI graphic is under the screen point: the camera leaves such touches alone.
  static bool IsPointerOverUi(Vector2 screenPosition);
  // Whether the pointer (the mouse -1, touches from 0) is over a UI graphic at its last position.
  bool IsPointerOverUi(int pointerId) const;

  std::shared_ptr<SceneObject> CurrentSelected() const { return selected_.Get(); }
  // Deselects the old object and selects the new one (their select handlers hear it); null clears.
  void SetSelected(const std::shared_ptr<SceneObject>& object);

  std::shared_ptr<PointerInputModule> InputModule() const;

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;

 private:
  ObjectHandle<SceneObject> selected_;
};

}  // namespace platform
