/*
 * Fills an image over a world point while keeping it at that point's place on a canvas. Play
 * stores the context and camera and places the object before showing it; from then on a frame
 * update advances the fill and places it again, since the camera may have moved. Reaching full
 * does not end it: Stop does.
 */
#include "framework/ui/effects/FillImageEffect.h"

#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void FillImageEffect::Play(const FillImageContext& context) {
  position = context.point;
  time = context.time;
  worldEffectsRoot = context.canvas;
  elapsedTime = 0;
  if (const auto image = fillImage.Get()) image->SetFillAmount(0);
  const auto cameraController = CameraControllerLookup::Get();
  mainCamera = cameraController ? cameraController->GetCamera() : nullptr;
  if (const auto object = GetSceneObject()) {
    if (const auto rect = object->GetComponent<platform::RectTransform>()) rect->anchoredPosition = {};
    object->GetTransform().SetLocalScale({1, 1, 1});
  }
  Place();
  if (const auto object = GetSceneObject()) object->SetActive(true);
}

void FillImageEffect::Place() {
  const auto canvas = worldEffectsRoot.Get();
  const auto camera = mainCamera.Get();
  const auto object = GetSceneObject();
  const auto rect = object ? object->GetComponent<platform::RectTransform>() : nullptr;
  if (!canvas || !camera || !rect) return;
  const platform::Vector3 viewport = camera->WorldToViewportPoint(position);
  const platform::Vector2 size = canvas->Size();
  // Viewport coordinates run from 0 to 1 from the bottom left, so half the canvas size is taken
  // off to measure from its middle: (0.75, 0.5) on 800 by 600 gives (200, 0).
  rect->anchoredPosition = {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2};
}

void FillImageEffect::OnFrameUpdate() {
  const auto camera = mainCamera.Get();
  if (!camera || !camera->IsActiveAndEnabled()) return;
  elapsedTime += platform::Engine::Current().Time().DeltaTime();
  // With a time of 4, one second in gives 0.25; a time of zero or less shows the image full
  // instead of dividing by it.
  if (const auto image = fillImage.Get()) image->SetFillAmount(time > 0 ? elapsedTime / time : 1);
  Place();
}

void FillImageEffect::Stop() {
  elapsedTime = 0;
  if (releaseOnStop)
    ReleaseObject();
  else if (const auto object = GetSceneObject())
    object->SetActive(false);
}

void FillImageEffect::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("fillImage", fillImage);
  visitor.Field("releaseOnStop", releaseOnStop);
}

}  // namespace core
