#pragma once

#include <memory>

#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace core {

// Switches a graphic on or off per state. Designer fields: "image" (a path; the graphic of its own
// object when left out), "normalState", "pressedState", "disabledState" (false each).
class ToggleImageTransition final : public TransitionHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ToggleImageTransition>(*this); }

  platform::SceneReference<platform::Graphic> image;
  bool normalState = false;
  bool pressedState = false;
  bool disabledState = false;

  void OnNormal() override { Set(normalState); }
  void OnPressed() override { Set(pressedState); }
  void OnDisabledState() override { Set(disabledState); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Optional("image", image); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("image", image);
    visitor.Field("normalState", normalState);
    visitor.Field("pressedState", pressedState);
    visitor.Field("disabledState", disabledState);
  }

 private:
  void Set(bool enabled) const {
    auto target = image.Get();
    if (!target && image.Path().empty())
      if (const auto object = GetSceneObject()) target = object->GetComponent<platform::Graphic>();
    if (target) target->SetEnabled(enabled);
  }
};

}  // namespace core
