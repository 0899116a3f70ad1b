#pragma once

#include <any>
#include <memory>

#include "framework/ui/effects/WorldSpaceEffect.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"

namespace core {

// The progress ring over a world point: played with a ProgressContext, its image fills from empty to
// full over the duration, and stays full until stopped. Designer field: "fillImage" (a path).
class FillImageEffectV2 final : public WorldSpaceEffect {
 public:
  FillImageEffectV2() = default;
  FillImageEffectV2(const FillImageEffectV2& other) : WorldSpaceEffect(other), fillImage(other.fillImage) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<FillImageEffectV2>(*this); }

  platform::SceneReference<platform::Image> fillImage;

  platform::Vector3 SnapPosition() const override { return snapPosition; }
  float Duration() const { return duration; }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("fillImage", fillImage); }

 protected:
  void OnPlay(const std::any& context) override;
  void OnUpdate() override;
  void OnStop() override { elapsedTime = 0; }
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  platform::Vector3 snapPosition;
  float duration = 0;
  float elapsedTime = 0;
};

}  // namespace core
