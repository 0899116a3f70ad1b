/*
 * Turns raw pointer input into handler calls, with one PointerEventData per pointer id carrying
 * the state from press to release. Down, move, up and scroll store the position and raycast first,
 * then work out hover, press, drag and click from the object hit. The gate, when set, can refuse
 * certain deliveries. Handlers run in the middle of these methods and may destroy objects or
 * switch the module off, which is why objects are held by handles and the running state is checked
 * again during a release.
 */
#include "platform/ui/events/PointerInputModule.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IDropHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/events/IScrollHandler.h"
#include "platform/ui/events/PrimaryPointer.h"

namespace platform {

namespace {

bool IsAncestorOrSelf(const std::shared_ptr<SceneObject>& ancestor, std::shared_ptr<SceneObject> object) {
  for (; object; object = object->Parent())
    if (object == ancestor) return true;
  return false;
}

// The nearest object that is a or b itself or an ancestor of both; null when either is null or
// they share no tree.
std::shared_ptr<SceneObject> CommonRoot(const std::shared_ptr<SceneObject>& a, const std::shared_ptr<SceneObject>& b) {
  for (auto candidate = a; candidate; candidate = candidate->Parent())
    if (IsAncestorOrSelf(candidate, b)) return candidate;
  return nullptr;
}

}  // namespace

PointerEventData& PointerInputModule::Data(int pointerId) {
  // The first use of an id creates its record; PointerData only looks and answers null for an
  // unknown id.
  auto& data = pointers_[pointerId];
  data.pointerId = pointerId;
  return data;
}

const PointerEventData* PointerInputModule::PointerData(int pointerId) const {
  const auto found = pointers_.find(pointerId);
  return found == pointers_.end() ? nullptr : &found->second;
}

double PointerInputModule::Now() const { return Engine::Exists() ? Engine::Current().Time().UnscaledTime() : 0; }

int PointerInputModule::DragThreshold() const {
  const auto object = GetSceneObject();
  const auto system = object ? object->GetComponent<EventSystem>() : nullptr;
  // Used when the module's object carries no event system; it equals that field's default.
  return system ? system->pixelDragThreshold : 10;
}

bool PointerInputModule::Allowed(PointerDelivery delivery, const std::shared_ptr<SceneObject>& target) const {
  // With no gate set, everything is allowed.
  return !gate_ || gate_(delivery, target);
}

std::shared_ptr<SceneObject> PointerInputModule::RaycastFirst(PointerEventData& data) const {
  const auto results = EventSystem::RaycastAll(data.position);
  // An empty result replaces the last hit, so a pointer over nothing does not keep the old object.
  data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
  return data.pointerCurrentRaycast.object.Get();
}

// Moves the hover from the old object to the new one. Only the parts of the two parent chains
// below their common ancestor hear it: going from one button to its sibling, the first hears an
// exit and the second an enter, while their shared panel hears neither.
void PointerInputModule::HandleExitAndEnter(PointerEventData& data, const std::shared_ptr<SceneObject>& newEnter) {
  const auto entered = data.pointerEnter.Get();
  // Nothing is entered now, or the old object is gone and its parent chain can't be walked; the
  // recorded list then tells who is still owed an exit.
  if (!newEnter || !entered) {
    // The loop runs on a copy, since the handlers get data and could change its list.
    const auto hovered = data.hovered;
    data.hovered.clear();
    for (const auto& handle : hovered)
      ExecuteEvents::Execute<IPointerExitHandler>(handle.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter.Reset();
    if (!newEnter) return;
  }
  if (data.pointerEnter.Get() == newEnter) return;
  const auto old = data.pointerEnter.Get();
  const auto common = CommonRoot(old, newEnter);
  for (auto object = old; object && object != common; object = object->Parent()) {
    ExecuteEvents::Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // Handles of destroyed objects are dropped along the way.
    std::erase_if(data.hovered, [&](const ObjectHandle<SceneObject>& h) { return h.Get() == object || h.IsDestroyed(); });
  }
  data.pointerEnter = newEnter;
  std::vector<std::shared_ptr<SceneObject>> entering;
  // The chain is gathered before any handler runs, so a handler that moves an object to another
  // parent doesn't change who is entered. After a full exit there is no common ancestor, and the
  // chain reaches up to the root.
  for (auto object = newEnter; object && object != common; object = object->Parent()) entering.push_back(object);
  for (const auto& object : entering) {
    data.hovered.push_back(object);
    ExecuteEvents::Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void PointerInputModule::PointerDown(int pointerId, Vector2 position, PointerButton button) {
  // Noted even when this module is off, hence before the check.
  if (button == PointerButton::Left) PrimaryPointer::Press();
  if (!IsActiveAndEnabled()) return;
  PointerEventData& data = Data(pointerId);
  data.button = button;
  data.delta = {position.x - data.position.x, position.y - data.position.y};
  data.position = position;
  data.pressPosition = position;
  data.eligibleForClick = true;
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressed = true;
  data.scrollDelta = {};
  const auto current = RaycastFirst(data);
  // Kept apart from the current raycast, which later moves overwrite.
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  HandleExitAndEnter(data, current);
  const auto system = EventSystem::Current();
  // A press anywhere but on the selected object's own down handler clears the selection, also when
  // it hits nothing or the gate refuses it below.
  if (system && system->CurrentSelected() && ExecuteEvents::GetEventHandler<IPointerDownHandler>(current) != system->CurrentSelected())
    system->SetSelected(nullptr);
  if (!current || !Allowed(PointerDelivery::Down, current)) return;

  auto pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // An object that only handles clicks still takes the press, otherwise Release would find nothing
  // to click.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  const double now = Now();
  if (pressed && pressed == data.pointerPress.Get() && now - data.clickTime < DoubleClickSeconds)
    ++data.clickCount;
  else
    data.clickCount = 1;
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = current;
  if (system && pressed) system->SetSelected(pressed);

  const auto drag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
  // Set before the gate is asked: refusing the initialize call does not stop a later drag.
  data.pointerDrag = drag;
  if (drag && Allowed(PointerDelivery::InitializePotentialDrag, drag))
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void PointerInputModule::PointerMove(int pointerId, Vector2 position) {
  if (!IsActiveAndEnabled()) return;
  PointerEventData& data = Data(pointerId);
  data.delta = {position.x - data.position.x, position.y - data.position.y};
  data.position = position;
  // The hover follows the pointer during a drag too; the drag target stays the one chosen at the
  // press.
  const auto current = RaycastFirst(data);
  HandleExitAndEnter(data, current);
  if (data.pressed) ProcessDrag(data);
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
  const auto drag = data.pointerDrag.Get();
  if (!drag) return;
  if (!data.dragging) {
    const Vector2 moved{data.position.x - data.pressPosition.x, data.position.y - data.pressPosition.y};
    // Squares are compared to avoid a root. With threshold 10 the limit is 100: a move of (6, 8)
    // reaches it and starts the drag, while (6, 7) gives 85 and waits.
    if (data.useDragThreshold && moved.SqrMagnitude() < static_cast<float>(DragThreshold() * DragThreshold())) return;
    // Begin comes before the flag is set, so this handler still sees dragging as false.
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // When another object takes the drag, the pressed one gets its up now and is forgotten, so
  // Release sends it no second up. When both are the same object, its up waits for the release.
  if (const auto press = data.pointerPress.Get(); press && press != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
  }
  // From here on the release can't be a click, even if the pointer returns to where it started.
  data.eligibleForClick = false;
  ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void PointerInputModule::PointerUp(int pointerId, Vector2 position) {
  if (!IsActiveAndEnabled()) return;
  PointerEventData& data = Data(pointerId);
  data.delta = {position.x - data.position.x, position.y - data.position.y};
  data.position = position;
  const auto current = RaycastFirst(data);
  // The last stretch may arrive only with the release: a press at (0, 0) let go at (20, 0) without
  // a move between still begins a drag at the default threshold.
  if (data.pressed && (data.delta.x != 0 || data.delta.y != 0)) ProcessDrag(data);
  Release(data, current);
}

// Ends a press in a fixed order: up, then click or drop, then end of drag, then the state is
// cleared and the hover settled. The targets are read from data before the clearing, and the
// handlers still see the press and drag fields filled in.
void PointerInputModule::Release(PointerEventData& data, const std::shared_ptr<SceneObject>& current) {
  const auto press = data.pointerPress.Get();
  if (press && Allowed(PointerDelivery::Up, press))
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  const auto clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  const auto drag = data.pointerDrag.Get();
  // The up goes to the pressed object wherever the pointer is, but a click also needs the object
  // now under it to lead to the same click handler.
  if (press && press == clickHandler && data.eligibleForClick) {
    if (Allowed(PointerDelivery::Click, press))
      ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  } else if (drag && data.dragging && current && Allowed(PointerDelivery::Drop, current)) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(data); });
  }
  // A click may switch this module off (a flow that restricts input): it has let go of the pointer then.
  if (!IsActiveAndEnabled()) return;
  if (drag && data.dragging && Allowed(PointerDelivery::EndDrag, drag))
    ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.eligibleForClick = false;
  data.pressed = false;
  data.dragging = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pointerDrag.Reset();

  if (data.IsTouch()) {
    // A lifted finger is over nothing.
    const auto entered = data.pointerEnter.Get();
    if (entered && Allowed(PointerDelivery::ExitOnRelease, entered))
      HandleExitAndEnter(data, nullptr);
    else {
      // The gate refused the exit, so the hover is forgotten without telling the handlers.
      data.pointerEnter.Reset();
      data.hovered.clear();
    }
  } else if (current != data.pointerEnter.Get()) {
    const auto entered = data.pointerEnter.Get();
    if (!entered || Allowed(PointerDelivery::ExitOnRelease, entered)) {
      // Leaving to nothing first makes the whole old chain exit and the whole new one enter,
      // shared ancestors included. If the gate refuses, the hover stays as it was.
      HandleExitAndEnter(data, nullptr);
      HandleExitAndEnter(data, current);
    }
  }
}

void PointerInputModule::PointerLeave(int pointerId) {
  if (!IsActiveAndEnabled()) return;
  // Only the hover ends; a press or drag under way is kept.
  HandleExitAndEnter(Data(pointerId), nullptr);
}

void PointerInputModule::Scroll(Vector2 position, Vector2 delta) {
  if (!IsActiveAndEnabled()) return;
  // The wheel belongs to the mouse's record, so scrolling also refreshes the mouse's position and
  // hover, even with a zero delta.
  PointerEventData& data = Data(MousePointerId);
  data.position = position;
  data.scrollDelta = delta;
  const auto current = RaycastFirst(data);
  HandleExitAndEnter(data, current);
  if (current && (delta.x != 0 || delta.y != 0) && Allowed(PointerDelivery::Scroll, current))
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current, [&](IScrollHandler& h) { h.OnScroll(data); });
  // Cleared so that later events of the mouse don't carry an old wheel turn.
  data.scrollDelta = {};
}

void PointerInputModule::OnDisabled() {
  // A module switched off mid-press leaves no press behind: the other module starts clean. The pointers
  // are reset in place, not erased: the handler that switched it off may be running inside a delivery
  // that still holds its pointer's data.
  for (auto& entry : pointers_) {
    PointerEventData& data = entry.second;
    // A drag under way gets its end without asking the gate; the pressed object hears neither up
    // nor click.
    if (const auto drag = data.pointerDrag.Get(); drag && data.dragging)
      ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    HandleExitAndEnter(data, nullptr);
    const int pointerId = data.pointerId;
    data = PointerEventData{};
    // A fresh record has the mouse's id -1, so a touch needs its own put back.
    data.pointerId = pointerId;
  }
}

}  // namespace platform
