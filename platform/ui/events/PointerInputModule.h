#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/PointerButton.h"
#include "platform/ui/events/PointerDelivery.h"
#include "platform/ui/events/PointerEventData.h"

namespace platform {

class EventSystem;

// Turns pointer input (from the back end or a test) into the events of the event system, at once:
// hover enter and exit, down, up, click (press and release on the same handler, no drag between),
// initialize-potential-drag, begin-drag past the threshold, drag, end-drag, drop and scroll, each
// bubbled from the object under the pointer to its nearest handler. Positions are screen pixels with
// the origin at the bottom left. A press also selects its object.
// An optional delivery gate is asked before each delivery it names; restricted input uses it.
class PointerInputModule final : public EngineComponent, public JsonFields {
 public:
  using DeliveryGate = std::function<bool(PointerDelivery delivery, const std::shared_ptr<SceneObject>& target)>;

  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<PointerInputModule>(*this); }

  static constexpr int MousePointerId = -1;
  // Two presses on one object within this many seconds count as a double click.
  static constexpr double DoubleClickSeconds = 0.3;

  void PointerDown(int pointerId, Vector2 position, PointerButton button = PointerButton::Left);
  void PointerMove(int pointerId, Vector2 position);
  void PointerUp(int pointerId, Vector2 position);
  // The pointer left the window: it is over nothing.
  void PointerLeave(int pointerId);
  // The wheel over the position; positive y scrolls up.
  void Scroll(Vector2 position, Vector2 delta);

  void SetDeliveryGate(DeliveryGate gate) { gate_ = std::move(gate); }
  void ClearDeliveryGate() { gate_ = nullptr; }

  // The state of the pointer, or nothing before its first event.
  const PointerEventData* PointerData(int pointerId) const;

 protected:
  void VisitJsonFields(JsonFieldVisitor&) override {}
  void OnDisabled() override;

 private:
  PointerEventData& Data(int pointerId);
  std::shared_ptr<SceneObject> RaycastFirst(PointerEventData& data) const;
  bool Allowed(PointerDelivery delivery, const std::shared_ptr<SceneObject>& target) const;
  void HandleExitAndEnter(PointerEventData& data, const std::shared_ptr<SceneObject>& newEnter);
  void ProcessDrag(PointerEventData& data);
  void Release(PointerEventData& data, const std::shared_ptr<SceneObject>& current);
  int DragThreshold() const;
  double Now() const;

  std::map<int, PointerEventData> pointers_;
  DeliveryGate gate_;
};

}  // namespace platform
