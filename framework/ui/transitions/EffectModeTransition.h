#pragma once

#include <memory>

#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/EffectMode.h"
#include "platform/ui/ImageEffect.h"

namespace core {

// Switches an image effect's mode per state (a greyed disabled button). Designer fields: "imageEffect"
// (a path; the effect of its own object when left out), "normalMode", "pressedMode", "disabledMode"
// ("None" each).
class EffectModeTransition final : public TransitionHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<EffectModeTransition>(*this); }

  platform::SceneReference<platform::ImageEffect> imageEffect;
  platform::EffectMode normalMode = platform::EffectMode::None;
  platform::EffectMode pressedMode = platform::EffectMode::None;
  platform::EffectMode disabledMode = platform::EffectMode::None;

  void OnNormal() override { Set(normalMode); }
  void OnPressed() override { Set(pressedMode); }
  void OnDisabledState() override { Set(disabledMode); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Optional("imageEffect", imageEffect); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("imageEffect", imageEffect);
    visitor.Field("normalMode", normalMode);
    visitor.Field("pressedMode", pressedMode);
    visitor.Field("disabledMode", disabledMode);
  }

 private:
  void Set(platform::EffectMode mode) const {
    auto target = imageEffect.Get();
    if (!target && imageEffect.Path().empty())
      if (const auto object = GetSceneObject()) target = object->GetComponent<platform::ImageEffect>();
    if (target) target->effectMode = mode;
  }
};

}  // namespace core
