#pragma once

#include <functional>
#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/gestures/PinchGesture.h"

namespace core {

class CameraMovementController;

// Zooms the world camera with two-finger pinches between two orthographic sizes; a running pinch
// suspends the swipes. The zoom factor runs from 0 at the closest view (_zoom.x) to 1 at the widest
// (_zoom.y). Sits on the camera's object, beside its movement controller.
// Designer fields: "zoomInverseSpeed" (pinch pixels over the whole range), "_zoom" ([closest, widest]).
class CameraZoomController final : public platform::EngineComponent, public platform::JsonFields {
 public:
  CameraZoomController() = default;
  CameraZoomController(const CameraZoomController& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override;

  float zoomInverseSpeed = 750;
  platform::Vector2 _zoom{5, 15};

  float MaxZoom() const { return _zoom.x; }
  float MinZoom() const { return _zoom.y; }
  // Half the camera's clip range.
  float DistanceToGround() const;
  float CurrentZoomFactor() const { return currentZoomFactor; }

  void EnableZoom();
  void DisableZoom();
  bool ListeningEvents() const { return listeningEvents; }
  void SetZoom(float factor);
  void SetOrthographicSize(float size);
  void ZoomIn(float delta) { SetZoom(currentZoomFactor + delta); }
  void ZoomOut(float delta) { SetZoom(currentZoomFactor - delta); }
  void SetZoomAnimated(float factor, float duration, std::function<void()> callback);

  void OnPinch(const platform::PinchGesture& gesture);
  void OnPinchIn(const platform::PinchGesture& gesture);
  void OnPinchOut(const platform::PinchGesture& gesture);
  void OnPinchEnd();
  static bool IsPointerOverUiObject(const platform::PinchGesture& gesture) { return gesture.overUi; }

  std::shared_ptr<platform::Camera> Cam() const;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  std::shared_ptr<CameraMovementController> Movement() const;

  bool initialized = false;
  bool wasCameraMovementEnabled = false;
  bool listeningEvents = false;
  float currentZoomFactor = 0;
  std::shared_ptr<platform::CompositeDisposable> pinchSubscriptions;
};

}  // namespace core
