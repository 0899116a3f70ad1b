/*
 * Finds the canvases that head UI trees and fits them to the screen. FitToScreen divides the
 * screen size by ScaleFactor, which comes from the CanvasScaler on the same object, or is 1
 * without one. Enabling or disabling a canvas invalidates the shared UI layout.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayout.h"

namespace platform {

bool Canvas::IsRootCanvas() const {
  const auto object = GetSceneObject();
  // The walk begins at the parent, so the object's own canvas does not count against it.
  for (auto parent = object ? object->Parent() : nullptr; parent; parent = parent->Parent())
    if (parent->GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::ScaleFactor() const {
  const auto object = GetSceneObject();
  const auto scaler = object ? object->GetComponent<CanvasScaler>() : nullptr;
  return scaler ? scaler->ScaleFor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) : 1.0f;
}

void Canvas::FitToScreen() {
  const auto object = GetSceneObject();
  if (!object) return;
  const auto rect = object->GetOrAddComponent<RectTransform>();
  const float scale = ScaleFactor();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {0, 0};
  rect->pivot = {0, 0};
  rect->anchoredPosition = {0, 0};
  // A screen 1920 pixels wide at a scale of 2 gives a rectangle 960 units wide.
  rect->sizeDelta = {static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
}

std::vector<std::shared_ptr<Canvas>> Canvas::RootCanvases() {
  std::vector<std::shared_ptr<Canvas>> roots;
  if (!Engine::Exists()) return roots;
  for (auto& canvas : Engine::Current().Scenes().FindObjectsOfType<Canvas>())
    if (canvas->IsRootCanvas()) roots.push_back(std::move(canvas));
  // The sort must be stable, so that canvases with equal sort orders keep the order in which they
  // were found.
  std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a->sortOrder < b->sortOrder; });
  return roots;
}

std::shared_ptr<Canvas> Canvas::RootCanvasOf(const SceneObject& object) {
  std::shared_ptr<Canvas> found = object.GetComponent<Canvas>();
  // The walk goes on after a match and overwrites found, so the topmost canvas wins over nearer
  // ones.
  for (auto parent = object.Parent(); parent; parent = parent->Parent())
    if (auto canvas = parent->GetComponent<Canvas>()) found = std::move(canvas);
  return found;
}

void Canvas::OnEnabled() { UiLayout::Invalidate(); }
void Canvas::OnDisabled() { UiLayout::Invalidate(); }

void Canvas::VisitJsonFields(JsonFieldVisitor& visitor) { visitor.Field("sortOrder", sortOrder); }

}  // namespace platform
