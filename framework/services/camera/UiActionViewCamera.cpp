/*
 * Drives the camera on the component's own object through a handle taken in OnStarted, which also
 * sets the distance and unlocks. Activate then sizes, centres and enables the camera, and
 * Deactivate disables it. Without a camera behind the handle, as before OnStarted, the calls that
 * would move it do nothing.
 */
#include "framework/services/camera/UiActionViewCamera.h"

#include "framework/services/camera/MathUtil.h"
#include "platform/tweens/Tweens.h"

namespace core {

void UiActionViewCamera::OnStarted() {
  const auto object = GetSceneObject();
  currentCamera = object ? object->GetComponent<platform::Camera>() : nullptr;
  targetPosition = CameraPosition();
  SetCameraPosition(targetPosition);
  Unlock();
}

void UiActionViewCamera::Activate(platform::Vector3 point, float orthographicSize) {
  const auto camera = currentCamera.Get();
  if (!camera) return;
  if (orthographicSize > 0) camera->orthographicSize = orthographicSize;
  // Centred before it is enabled, so the camera doesn't start drawing from its old position.
  FocusOnWorldPoint(point);
  camera->SetEnabled(true);
}

void UiActionViewCamera::Deactivate() {
  if (const auto camera = currentCamera.Get()) camera->SetEnabled(false);
}

void UiActionViewCamera::FocusOnWorldPoint(platform::Vector3 point) {
  if (const auto camera = currentCamera.Get()) PutCamera(MathUtil::CalculateCameraPositionToFocusOnPoint(*camera, point, plane));
}

void UiActionViewCamera::FocusOnWorldPointAnimated(platform::Vector3 point, float duration, std::function<void()> callback) {
  const auto camera = currentCamera.Get();
  if (!camera) return;
  auto tween = platform::Tweens::Move(camera->GetSceneObject(), MathUtil::CalculateCameraPositionToFocusOnPoint(*camera, point, plane), duration);
  tween->SetTarget(camera);
  // An empty function isn't attached, since calling one throws.
  if (callback) tween->OnComplete(std::move(callback));
  tween->Play();
}

platform::Vector3 UiActionViewCamera::SetCameraPosition(platform::Vector3 position) {
  const auto camera = currentCamera.Get();
  if (!camera) return position;
  PutCamera(position);
  const platform::Vector3 centre = MathUtil::GetPointInPlane(*camera, MathUtil::ScreenCentre(), plane);
  // Slides the camera along the line from the centre point to the given position: with the centre
  // at (0, 0, 0) and the position at (0, 60, 80), 100 away, it ends at (0, 30, 40), 50 away. The
  // first PutCamera is needed because the centre is found from where the camera stands.
  PutCamera(centre + (position - centre).Normalized() * DistanceToGround);
  return CameraPosition();
}

platform::Vector3 UiActionViewCamera::CameraPosition() const {
  const auto camera = currentCamera.Get();
  const auto object = camera ? camera->GetSceneObject() : nullptr;
  return object ? object->GetTransform().Position() : platform::Vector3::Zero();
}

void UiActionViewCamera::PutCamera(platform::Vector3 position) {
  const auto camera = currentCamera.Get();
  if (const auto object = camera ? camera->GetSceneObject() : nullptr) object->GetTransform().SetPosition(position);
}

}  // namespace core
