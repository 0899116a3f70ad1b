/*
 * Pans a camera over a ground plane from swipe gestures, with smoothing, inertia, bounds and a
 * lock onto a scene element. Activate must come first: it finds the camera on the same scene
 * object, sets its distance to the ground and subscribes to gestures. The gesture handlers record
 * a target position and a status, and Step turns these into camera movement on each frame update.
 * A swipe eases towards the target, then inertia repeats the last step while fading it until the
 * status returns to NONE. The focus methods bypass this state and place or tween the camera
 * directly.
 */
#include "framework/services/camera/CameraMovementController.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "framework/services/camera/CameraZoomController.h"
#include "framework/services/camera/MathUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/VectorJson.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/EnumNames.h"
#include "platform/ui/gestures/TouchGestures.h"

namespace core {

namespace {

using Axis = CameraMovementController::enumAxis;

// Writing and reading JSON share these names, so a new axis needs an entry here and a larger array
// size.
constexpr std::array<platform::EnumName<Axis>, 3> AxisNames{
    {{Axis::BOTH, "BOTH"}, {Axis::HORIZONTAL, "HORIZONTAL"}, {Axis::VERTICAL, "VERTICAL"}}};

}  // namespace

void to_json(nlohmann::json& json, const CameraMovementController::enumAxis& axis) { platform::WriteEnumName<Axis>(json, axis, AxisNames); }

void from_json(const nlohmann::json& json, CameraMovementController::enumAxis& axis) {
  platform::ReadEnumName<Axis>(json, axis, AxisNames, "camera axis");
}

// Copies settings and bounds alone. The activation flag, camera handle, subscriptions and swipe
// state keep their defaults, so a clone has to be activated itself.
CameraMovementController::CameraMovementController(const CameraMovementController& other)
    : platform::EngineComponent(other),
      platform::JsonFields(other),
      platform::ITemplateReferences(other),
      moveSpeed(other.moveSpeed),
      inertiaFadeSpeed(other.inertiaFadeSpeed),
      plane(other.plane),
      Axis(other.Axis),
      leftBottomBound(other.leftBottomBound),
      rightTopBound(other.rightTopBound) {}

std::shared_ptr<platform::EngineComponent> CameraMovementController::Clone() const {
  return std::make_shared<CameraMovementController>(*this);
}

void CameraMovementController::Activate() {
  if (activated) return;
  activated = true;
  const auto object = GetSceneObject();
  currentCamera = object ? object->GetComponent<platform::Camera>() : nullptr;
  targetPosition = CameraPosition();
  if (const auto camera = currentCamera.Get()) {
    const platform::Vector3 centre = PointInPlane();
    const platform::Vector3 sight = (CameraPosition() - centre).Normalized();
    // Slides the camera along its line of sight, so the same ground point stays centred. With the
    // centre at (0, 0, 0), the camera at (0, 6, 8) and a distance of 20, the sight length is 10
    // and the camera goes to (0, 12, 16).
    PutCamera(centre + sight * DistanceToGround());
  }
  Unlock();
  SubscribeToEvents();
}

void CameraMovementController::SubscribeToEvents() {
  if (listeningEvents) return;
  const auto gestures = platform::TouchGestures::Current();
  // The flag is still false here, so a later call can subscribe once gestures exist.
  if (!gestures) return;
  listeningEvents = true;
  swipeSubscriptions = std::make_shared<platform::CompositeDisposable>();
  // Callbacks hold a handle rather than a shared pointer, so the subscriptions do not keep this
  // component alive.
  platform::ObjectHandle<CameraMovementController> self(std::static_pointer_cast<CameraMovementController>(shared_from_this()));
  swipeSubscriptions->Add(gestures->OnSwipeStart().Subscribe([self](const platform::SwipeGesture& gesture) {
    if (const auto movement = self.Get()) movement->OnSwipeStart(gesture);
  }));
  swipeSubscriptions->Add(gestures->OnSwipe().Subscribe([self](const platform::SwipeGesture& gesture) {
    if (const auto movement = self.Get()) movement->OnSwipe(gesture);
  }));
  swipeSubscriptions->Add(gestures->OnSwipeEnd().Subscribe([self](const platform::SwipeGesture& gesture) {
    if (const auto movement = self.Get()) movement->OnSwipeEnd(gesture);
  }));
}

void CameraMovementController::UnsubscribeFromEvents() {
  if (!listeningEvents) return;
  listeningEvents = false;
  if (swipeSubscriptions) swipeSubscriptions->Dispose();
  swipeSubscriptions.reset();
}

void CameraMovementController::OnSwipeStart(const platform::SwipeGesture& gesture) {
  if (!currentCamera.Get()) return;
  if (IsPointerOverUiObject(gesture.startPosition)) {
    // Refuses the whole swipe: OnSwipe ignores its later movements until another swipe starts off
    // the UI.
    lastSwipeStartOk = false;
    return;
  }
  lastSwipeStartOk = true;
  targetPosition = CameraPosition();
  status = enumStatus::SWIPE;
  touch2D[0] = gesture.startPosition;
  OnSwipe(gesture);
}

void CameraMovementController::OnSwipe(const platform::SwipeGesture& gesture) {
  const auto camera = currentCamera.Get();
  if (!lastSwipeStartOk || !camera || gesture.touchCount > 1) return;
  touch2D[1] = gesture.position;
  // Both screen points are projected with the present camera, so camera movement since the last
  // event does not count as dragging.
  touch3D[0] = MathUtil::GetPointInPlane(*camera, touch2D[0], plane);
  touch3D[1] = MathUtil::GetPointInPlane(*camera, touch2D[1], plane);
  platform::Vector3 delta = touch3D[1] - touch3D[0];
  if (Axis == enumAxis::VERTICAL) delta.x = 0;
  if (Axis == enumAxis::HORIZONTAL) delta.y = 0;
  touch2D[0] = touch2D[1];
  // Subtracted so the ground follows the finger: a drag from (1, 0, 4) to (3, 0, 5) gives (2, 0,
  // 1) and takes a target of (10, 20, 10) to (8, 20, 9).
  targetPosition = targetPosition - delta;
}

void CameraMovementController::OnSwipeEnd(const platform::SwipeGesture&) { status = enumStatus::INTERTIA; }

void CameraMovementController::OnFrameUpdate() {
  if (platform::Engine::Exists()) Step(platform::Engine::Current().Time().DeltaTime());
}

void CameraMovementController::Step(float deltaSeconds) {
  if (!activated) return;
  // Tested before IsLocked, because LockOnElement sets both and the camera would otherwise not
  // follow. If the element goes away, IsLocked still holds the camera until Unlock.
  if (const auto element = ElementLockedOn.Get()) {
    FocusOnWorldPoint(element->GetTransform().Position());
    return;
  }
  if (IsLocked || !currentCamera.Get()) return;
  // At moveSpeed 5 and 0.02 seconds, t is 0.1, so a gap of 10 closes by 1. The upper limit keeps a
  // long frame from overshooting the target.
  const float t = std::clamp(moveSpeed * deltaSeconds, 0.0f, 1.0f);
  switch (status) {
    case enumStatus::SWIPE:
    case enumStatus::AUTOMOVE: {
      const platform::Vector3 position = CameraPosition();
      const platform::Vector3 next = position + (targetPosition - position) * t;
      lastMove = next - position;
      SetCameraPosition(next);
      // Bounds come after the distance correction, so they have the last word on the position.
      RepositionCamera();
      if (status == enumStatus::AUTOMOVE && platform::Vector3::Distance(CameraPosition(), targetPosition) < AutoMoveArrivalDistance)
        status = enumStatus::INTERTIA;
      break;
    }
    case enumStatus::INTERTIA:
      SetCameraPosition(CameraPosition() + lastMove);
      // A fade speed of 2 over 0.1 seconds leaves 0.8 of the step; the clamp stops a long frame
      // from reversing the movement.
      lastMove = lastMove * (1 - std::clamp(inertiaFadeSpeed * deltaSeconds, 0.0f, 1.0f));
      if (lastMove.Magnitude() < InertiaStopLength) status = enumStatus::NONE;
      RepositionCamera();
      break;
    case enumStatus::NONE: break;
  }
}

platform::Vector3 CameraMovementController::SetCameraPosition(platform::Vector3 position) {
  if (!currentCamera.Get()) return position;
  // The camera is moved first because PointInPlane measures from where it stands. It then shifts
  // along its line of sight to the required distance, so the result can differ from the request.
  PutCamera(position);
  const platform::Vector3 centre = PointInPlane();
  PutCamera(centre + (position - centre).Normalized() * DistanceToGround());
  return CameraPosition();
}

void CameraMovementController::RepositionCamera() {
  const auto leftBottom = leftBottomBound.Get();
  const auto rightTop = rightTopBound.Get();
  if (!leftBottom || !rightTop || !currentCamera.Get()) return;
  const platform::Vector3 low = leftBottom->GetTransform().Position();
  const platform::Vector3 high = rightTop->GetTransform().Position();
  platform::Vector3 position = CameraPosition();
  // The two markers may lie in either order: with x at 5 and -5, a camera at 7 is put at 5. Height
  // is left alone.
  position.x = std::clamp(position.x, std::min(low.x, high.x), std::max(low.x, high.x));
  position.z = std::clamp(position.z, std::min(low.z, high.z), std::max(low.z, high.z));
  PutCamera(position);
}

// Applies no bounds and leaves targetPosition as it was.
void CameraMovementController::FocusOnWorldPoint(platform::Vector3 point) {
  const auto camera = currentCamera.Get();
  if (!camera) return;
  PutCamera(CalculateCameraPositionToFocusOnPoint(*camera, point));
}

void CameraMovementController::FocusOnWorldPointAnimated(platform::Vector3 point, float duration, std::function<void()> callback) {
  const auto camera = currentCamera.Get();
  if (!camera) return;
  auto tween = platform::Tweens::Move(camera->GetSceneObject(), CalculateCameraPositionToFocusOnPoint(*camera, point), duration);
  tween->SetTarget(camera);
  if (callback) tween->OnComplete(std::move(callback));
  tween->Play();
}

platform::Vector3 CameraMovementController::CalculateCameraPositionToFocusOnPoint(const platform::Camera& camera, platform::Vector3 point) const {
  return MathUtil::CalculateCameraPositionToFocusOnPoint(camera, point, plane);
}

platform::Vector3 CameraMovementController::CalculateFocusedPoint(const platform::Camera& camera) const {
  return MathUtil::CalculateFocusedPoint(camera, plane);
}

void CameraMovementController::SetBounds(const std::shared_ptr<platform::SceneObject>& leftBottom,
                                         const std::shared_ptr<platform::SceneObject>& rightTop) {
  leftBottomBound.Set(leftBottom);
  rightTopBound.Set(rightTop);
}

void CameraMovementController::Unlock() {
  ElementLockedOn.Reset();
  IsLocked = false;
}

void CameraMovementController::LockOnElement(const std::shared_ptr<platform::SceneObject>& element) {
  ElementLockedOn = element;
  IsLocked = true;
}

platform::Vector3 CameraMovementController::PointInPlane() const {
  const auto camera = currentCamera.Get();
  return camera ? MathUtil::GetPointInPlane(*camera, MathUtil::ScreenCentre(), plane) : platform::Vector3::Zero();
}

bool CameraMovementController::IsPointerOverUiObject(platform::Vector2 screenPosition) {
  return platform::TouchGestures::IsOverUi(screenPosition);
}

float CameraMovementController::DistanceToGround() const {
  const auto object = GetSceneObject();
  if (const auto zoom = object ? object->GetComponent<CameraZoomController>() : nullptr) return zoom->DistanceToGround();
  const auto camera = currentCamera.Get();
  // Without a zoom component, half the clip range serves: planes at 10 and 100 give 45.
  return camera ? (camera->farClipPlane - camera->nearClipPlane) / 2 : 0;
}

platform::Vector3 CameraMovementController::CameraPosition() const {
  const auto camera = currentCamera.Get();
  const auto object = camera ? camera->GetSceneObject() : nullptr;
  return object ? object->GetTransform().Position() : platform::Vector3::Zero();
}

void CameraMovementController::PutCamera(platform::Vector3 position) {
  const auto camera = currentCamera.Get();
  if (const auto object = camera ? camera->GetSceneObject() : nullptr) object->GetTransform().SetPosition(position);
}

void CameraMovementController::OnDisabled() { UnsubscribeFromEvents(); }

// Disabling and then destroying unsubscribes once, since the listening flag makes the second call
// return early.
void CameraMovementController::OnDestroyed() { UnsubscribeFromEvents(); }

void CameraMovementController::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Optional("leftBottomBound", leftBottomBound);
  visitor.Optional("rightTopBound", rightTopBound);
}

// These strings name the fields in the JSON, so renaming one breaks stored data that uses it.
void CameraMovementController::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("moveSpeed", moveSpeed);
  visitor.Field("inertiaFadeSpeed", inertiaFadeSpeed);
  visitor.Field("Axis", Axis);
  visitor.Field("leftBottomBound", leftBottomBound);
  visitor.Field("rightTopBound", rightTopBound);
}

}  // namespace core
