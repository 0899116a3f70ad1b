#pragma once

#include <memory>
#include <string>

#include "framework/services/scenarios/ScenarioStep.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/VectorJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tweens/Ease.h"

namespace project {

// Moves the world camera onto a camera target of the tag (findByTarget) or onto the scene object of
// the running game's first entity of the blueprint, optionally zooming; the camera's focus state does
// the work. A missing target or entity is logged and fails the step.
// Designer fields: "findByTarget", "config" (blueprint id), "targetTag", "offset", "instantFocus",
// "focusSpeed" (30), "focusEase" (OutQuart), "changeZoom", "instantZoom", "zoom" (30), "zoomSpeed" (20),
// "zoomEase" (OutQuad).
class FocusCamera final : public core::ScenarioStep {
 public:
  std::shared_ptr<core::ScenarioStep> Copy() const override { return std::make_shared<FocusCamera>(*this); }
  void Enter(const core::StackStateMachinePtr& stateMachine) override;

  bool findByTarget = false;
  std::string config;
  std::string targetTag;
  platform::Vector2 offset;
  bool instantFocus = false;
  float focusSpeed = 30;
  platform::Ease focusEase = platform::Ease::OutQuart;
  bool changeZoom = false;
  bool instantZoom = false;
  float zoom = 30;
  float zoomSpeed = 20;
  platform::Ease zoomEase = platform::Ease::OutQuad;

  bool TweenZoom() const { return changeZoom && !instantZoom; }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::shared_ptr<platform::SceneObject> FindFocus() const;
};

}  // namespace project
