#pragma once

#include <memory>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/PointerButton.h"
#include "platform/ui/events/RaycastResult.h"

namespace platform {

// One pointer as the event system follows it, handed to every pointer handler. Positions are screen
// pixels with the origin at the bottom left; the press position stays where the pointer went down.
struct PointerEventData {
  // The mouse is -1; touches count from 0.
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  Vector2 scrollDelta;
  int clickCount = 0;
  double clickTime = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  bool pressed = false;

  // The object the pointer is over, the one that took the press, the one under the pointer at the
  // press, and the one being dragged.
  ObjectHandle<SceneObject> pointerEnter;
  ObjectHandle<SceneObject> pointerPress;
  ObjectHandle<SceneObject> rawPointerPress;
  ObjectHandle<SceneObject> pointerDrag;
  // The entered object and its ancestors that heard the enter, nearest first.
  std::vector<ObjectHandle<SceneObject>> hovered;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool IsTouch() const { return pointerId >= 0; }
};

}  // namespace platform
