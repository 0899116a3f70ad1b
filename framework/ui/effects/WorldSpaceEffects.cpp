/*
 * Starts world-space effects with the canvas and camera they need, and stops those running under
 * the root. The root and camera must be set before the effect's own Play, which already places it
 * by that camera.
 */
#include "framework/ui/effects/WorldSpaceEffects.h"

#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void WorldSpaceEffects::Play(WorldSpaceEffect& effect, const std::any& context) {
  effect.root = root.Get();
  const auto cameraController = CameraControllerLookup::Get();
  effect.mainCamera = cameraController ? cameraController->GetCamera() : nullptr;
  if (const auto object = effect.GetSceneObject()) {
    if (const auto rect = object->GetComponent<platform::RectTransform>()) rect->anchoredPosition = {};
    object->GetTransform().SetLocalScale({1, 1, 1});
  }
  effect.Play(context);
}

void WorldSpaceEffects::ReleaseEffects() {
  const auto rect = root.Get();
  const auto object = rect ? rect->GetSceneObject() : nullptr;
  if (!object) return;
  const auto running = object->GetComponentsInChildren<WorldSpaceEffect>(false);
  // The list was gathered before the first Stop, so objects leaving the hierarchy do not disturb
  // the loop.
  for (auto effect = running.rbegin(); effect != running.rend(); ++effect) (*effect)->Stop();
}

}  // namespace core
