/*
 * Answers what lies under a screen point and keeps the selected object. The raycast brings the
 * layout up to date, then walks the root canvases and collects the hits; the pointer queries are
 * built on it.
 */
#include "platform/ui/events/EventSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiTreeWalk.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/IDeselectHandler.h"
#include "platform/ui/events/ISelectHandler.h"
#include "platform/ui/events/PointerInputModule.h"

namespace platform {

std::shared_ptr<EventSystem> EventSystem::Current() {
  return Engine::Exists() ? Engine::Current().Scenes().FindFirstObjectOfType<EventSystem>() : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
  UiLayout::EnsureUpdated();
  std::vector<RaycastResult> results;
  const auto canvases = Canvas::RootCanvases();
  // Canvases are read from the back of the list, so the one drawn last answers first.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const float scale = (*canvas)->ScaleFactor();
    // Rectangles and clips are in canvas units: at scale 2, pixel (200, 100) is canvas point (100,
    // 50).
    const Vector2 point{screenPosition.x / scale, screenPosition.y / scale};
    std::vector<RaycastResult> hits;
    int depth = 0;
    UiTreeWalk::Visit(**canvas, [&](const UiNode& node) {
      // Objects skipped below count too, so depth is the place in the whole walk.
      ++depth;
      if (!node.raycastable || !node.group.blocksRaycasts) return;
      if (node.clip && !node.clip->Contains(point)) return;
      const Rect area = node.placement.CanvasRect();
      for (const auto& graphic : ExecuteEvents::Handlers<Graphic>(*node.object))
        if (graphic->raycastTarget && graphic->IsRaycastHit(point, area)) {
          hits.push_back({node.object, (*canvas)->sortOrder, depth, screenPosition});
          // One hit per object is enough, however many graphics it has.
          break;
        }
    });
    // The walk goes in drawing order, so reversing its hits puts the front one first.
    results.insert(results.end(), hits.rbegin(), hits.rend());
  }
  return results;
}

bool EventSystem::IsPointerOverUi(Vector2 screenPosition) { return !RaycastAll(screenPosition).empty(); }

bool EventSystem::IsPointerOverUi(int pointerId) const {
  const auto module = InputModule();
  const PointerEventData* data = module ? module->PointerData(pointerId) : nullptr;
  // A pointer the module has no record of is over nothing. The raycast is made anew, as the UI may
  // have changed since the pointer last moved.
  return data && !RaycastAll(data->position).empty();
}

void EventSystem::SetSelected(const std::shared_ptr<SceneObject>& object) {
  const auto old = selected_.Get();
  if (old == object) return;
  // Stored before the handlers run, so one that asks for the current selection already sees the
  // new object.
  selected_ = object;
  if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& handler) { handler.OnDeselect(); });
  if (object) ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
}

std::shared_ptr<PointerInputModule> EventSystem::InputModule() const {
  const auto object = GetSceneObject();
  return object ? object->GetComponent<PointerInputModule>() : nullptr;
}

void EventSystem::VisitJsonFields(JsonFieldVisitor& visitor) { visitor.Field("pixelDragThreshold", pixelDragThreshold); }

}  // namespace platform
