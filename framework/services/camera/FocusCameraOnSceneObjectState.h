#pragma once

#include <memory>

#include "framework/services/statemachine/InterruptibleState.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"

namespace core {

// Moves the world camera onto a scene object plus an offset on the ground (x, z), at once or at a
// speed with an ease, and optionally zooms to a size the same way; completes when both are done.
// Interrupted it centres the object itself and completes; cancelled it fails. Either way its tweens
// are killed, and the state reports once at most.
class FocusCameraOnSceneObjectState final : public InterruptibleState {
 public:
  FocusCameraOnSceneObjectState(const std::shared_ptr<platform::SceneObject>& object, float offsetX, float offsetY,
                                bool instantFocus, float focusSpeed, platform::Ease focusEase, bool changeZoom,
                                bool instantZoom, float targetZoom, float zoomSpeed, platform::Ease zoomEase);

  static constexpr const char* NoObjectError = "Не передан объект, на котором нужно сфокусироваться";

 protected:
  void PerformState(const StackStateMachinePtr& stateMachine) override;
  void InterruptAndComplete(const StackStateMachinePtr& stateMachine) override;
  void Cancel(const StackStateMachinePtr& stateMachine) override;
  void CompleteOnStart(const StackStateMachinePtr& stateMachine) override;

 private:
  // The object, or the one its ICameraFocus sends the focus to.
  std::shared_ptr<platform::SceneObject> FocusObject() const;
  platform::Vector3 FocusPoint(const platform::SceneObject& focusObject) const;
  void TestCompletion(const StackStateMachinePtr& stateMachine);
  void StopTweens();
  void Report(const StackStateMachinePtr& stateMachine, bool completed);

  platform::ObjectHandle<platform::SceneObject> object;
  float offsetX;
  float offsetY;
  bool instantFocus;
  float focusSpeed;
  platform::Ease focusEase;
  bool changeZoom;
  bool instantZoom;
  float targetZoom;
  float zoomSpeed;
  platform::Ease zoomEase;

  // Weak: the runner keeps a playing tween, and its callback keeps this state and the machine.
  std::weak_ptr<platform::Tween> focusTween;
  std::weak_ptr<platform::Tween> zoomTween;
  bool focused = false;
  bool zoomed = false;
  bool reported = false;
};

}  // namespace core
