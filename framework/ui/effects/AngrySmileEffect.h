#pragma once

#include <any>
#include <memory>

#include "framework/ui/effects/WorldSpaceEffect.h"
#include "platform/engine/objects/SceneReference.h"

namespace core {

// An angry face that pops up over a world point with a punch and goes away after its duration.
// Played with the point. Designer fields: "duration" (2), "tweenRoot" (a path: what the punch shakes).
class AngrySmileEffect final : public WorldSpaceEffect {
 public:
  AngrySmileEffect() = default;
  AngrySmileEffect(const AngrySmileEffect& other) : WorldSpaceEffect(other), duration(other.duration), tweenRoot(other.tweenRoot) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<AngrySmileEffect>(*this); }

  float duration = 2;
  platform::SceneReference<platform::SceneObject> tweenRoot;

  void Play(const std::any& context) override;
  platform::Vector3 SnapPosition() const override { return snapPosition; }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("tweenRoot", tweenRoot); }

 protected:
  void OnPlay(const std::any& context) override;
  void OnUpdate() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  platform::Vector3 snapPosition;
  float elapsedTime = 0;
};

}  // namespace core
