#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/effects/VisualEffect.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/tweens/Sequence.h"

namespace core {

// Something travelling round its waypoints at a steady speed, back to the first and again, until
// stopped. Designer fields: "waypoints" (paths), "speed", "effect" (the asset id of what travels).
class MoveByWaypointsEffect final : public VisualEffect {
 public:
  MoveByWaypointsEffect() = default;
  // Settings only: a copy has nothing travelling.
  MoveByWaypointsEffect(const MoveByWaypointsEffect& other)
      : VisualEffect(other), waypoints(other.waypoints), speed(other.speed), effect(other.effect) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<MoveByWaypointsEffect>(*this); }

  std::vector<platform::SceneReference<platform::SceneObject>> waypoints;
  float speed = 1;
  std::string effect;

  void Play(const std::any& context) override;
  void Stop() override;
  std::shared_ptr<platform::SceneObject> Instance() const { return instance.Get(); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  platform::ObjectHandle<platform::SceneObject> instance;
  std::shared_ptr<platform::Sequence> sequence;
  bool isPlaying = false;
};

}  // namespace core
