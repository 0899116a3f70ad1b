/*
 * Pins an effect to the screen point of a world point and drives the steps its subclasses fill in.
 * OnPlay has to come before Place, because SnapPosition may depend on what it stores, and the
 * object is shown only once placed.
 */
#include "framework/ui/effects/WorldSpaceEffect.h"

#include "platform/engine/objects/SceneObject.h"

namespace core {

void WorldSpaceEffect::Play(const std::any& context) {
  OnPlay(context);
  Place();
  if (const auto object = GetSceneObject()) object->SetActive(true);
}

void WorldSpaceEffect::Stop() {
  OnStop();
  ReleaseObject();
}

void WorldSpaceEffect::Place() {
  const auto object = GetSceneObject();
  const auto camera = mainCamera.Get();
  const auto rect = object ? object->GetComponent<platform::RectTransform>() : nullptr;
  if (!camera || !rect) return;
  const platform::Vector3 viewport = camera->WorldToViewportPoint(SnapPosition());
  rect->anchorMin = {viewport.x, viewport.y};
  rect->anchorMax = {viewport.x, viewport.y};
  rect->anchoredPosition = {};
  // At reference 30, a camera size of 15 (zoomed in) gives scale 2 and a size of 60 gives 0.5.
  const float scale = camera->orthographicSize > 0 ? referenceOrthographicSize / camera->orthographicSize : 1;
  object->GetTransform().SetLocalScale({scale, scale, scale});
}

void WorldSpaceEffect::OnFrameUpdate() {
  const auto camera = mainCamera.Get();
  // Returning here holds both the placing and the subclass's clock until the camera is on again.
  if (!camera || !camera->IsActiveAndEnabled()) return;
  Place();
  OnUpdate();
}

void WorldSpaceEffect::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  VisualEffect::VisitJsonFields(visitor);
  visitor.Field("referenceOrthographicSize", referenceOrthographicSize);
}

}  // namespace core
