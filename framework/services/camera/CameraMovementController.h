#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/gestures/SwipeGesture.h"

namespace core {

class CameraZoomController;

// Pans the world camera with one-finger swipes: the ground point under the finger stays under it,
// the camera eases toward its target while the finger moves and glides on with fading inertia after
// it lifts; its position is kept inside the bounds on x and z. Sits on the camera's object.
// Designer fields: "moveSpeed", "inertiaFadeSpeed", "Axis" (by name), "leftBottomBound" and
// "rightTopBound" (paths to objects from the camera's root).
class CameraMovementController final : public platform::EngineComponent, public platform::JsonFields,
                                       public platform::ITemplateReferences {
 public:
  enum class enumStatus : std::uint8_t { NONE = 0, SWIPE = 1, INTERTIA = 2, AUTOMOVE = 3 };
  enum class enumAxis : std::uint8_t { BOTH = 0, HORIZONTAL = 1, VERTICAL = 2 };

  // Below this distance to its target an automatic move turns into inertia.
  static constexpr float AutoMoveArrivalDistance = 0.1123432400234f;
  // Inertia shorter than this per frame stops.
  static constexpr float InertiaStopLength = 0.05f;

  CameraMovementController() = default;
  CameraMovementController(const CameraMovementController& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override;

  float moveSpeed = 15;
  float inertiaFadeSpeed = 5;
  platform::Plane plane = platform::Plane::Ground();
  enumStatus status = enumStatus::NONE;
  enumAxis Axis = enumAxis::BOTH;
  platform::Vector3 targetPosition;
  platform::Vector3 lastMove;

  // Once: takes its camera, puts it at the distance to the ground along its line of sight, unlocks
  // and listens to the swipes.
  void Activate();
  void SubscribeToEvents();
  void UnsubscribeFromEvents();
  bool ListeningEvents() const { return listeningEvents; }
  bool Activated() const { return activated; }

  // Puts the camera at the point, then at the distance to the ground from the point it shows; answers
  // where it ended.
  platform::Vector3 SetCameraPosition(platform::Vector3 position);
  // Clamps the camera's x and z into the bounds, when both are set.
  void RepositionCamera();
  // At once, without the distance correction or the bounds.
  void FocusOnWorldPoint(platform::Vector3 point);
  void FocusOnWorldPointAnimated(platform::Vector3 point, float duration, std::function<void()> callback);
  // Where the camera must be, on x and z only, to show the point in the centre.
  platform::Vector3 CalculateCameraPositionToFocusOnPoint(const platform::Camera& camera, platform::Vector3 point) const;
  // The ground point at the centre of the view; zero when the view misses the ground.
  platform::Vector3 CalculateFocusedPoint(const platform::Camera& camera) const;
  void SetBounds(const std::shared_ptr<platform::SceneObject>& leftBottom, const std::shared_ptr<platform::SceneObject>& rightTop);

  void Lock() { IsLocked = true; }
  void Unlock();
  void LockOnElement(const std::shared_ptr<platform::SceneObject>& element);
  bool GetIsLocked() const { return IsLocked; }
  bool IsLockedOnElement() const { return !ElementLockedOn.IsDestroyed(); }

  // The ground point under the screen centre.
  platform::Vector3 PointInPlane() const;
  static bool IsPointerOverUiObject(platform::Vector2 screenPosition);

  void OnSwipeStart(const platform::SwipeGesture& gesture);
  void OnSwipe(const platform::SwipeGesture& gesture);
  void OnSwipeEnd(const platform::SwipeGesture& gesture);
  // One frame of movement over the seconds given.
  void Step(float deltaSeconds);

  std::shared_ptr<platform::Camera> CurrentCamera() const { return currentCamera.Get(); }
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
  void OnFrameUpdate() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  float DistanceToGround() const;
  platform::Vector3 CameraPosition() const;
  void PutCamera(platform::Vector3 position);

  std::array<platform::Vector2, 2> touch2D{};
  std::array<platform::Vector3, 2> touch3D{};
  platform::ObjectHandle<platform::Camera> currentCamera;
  platform::SceneReference<platform::SceneObject> leftBottomBound;
  platform::SceneReference<platform::SceneObject> rightTopBound;
  bool lastSwipeStartOk = false;
  bool listeningEvents = false;
  bool activated = false;
  bool IsLocked = false;
  platform::ObjectHandle<platform::SceneObject> ElementLockedOn;
  std::shared_ptr<platform::CompositeDisposable> swipeSubscriptions;
};

}  // namespace core

namespace core {

// Written by name ("BOTH", "HORIZONTAL", "VERTICAL").
void to_json(nlohmann::json& json, const CameraMovementController::enumAxis& axis);
void from_json(const nlohmann::json& json, CameraMovementController::enumAxis& axis);

}  // namespace core
