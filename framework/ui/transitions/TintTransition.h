#pragma once

#include <memory>

#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/Image.h"

namespace core {

// Sets an image's colour per state at once. Designer fields: "image" (a path; the image of its own
// object when left out), "normal", "pressed", "disabled" (white each).
class TintTransition final : public TransitionHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<TintTransition>(*this); }

  platform::SceneReference<platform::Image> image;
  platform::Color normal = platform::Color::White();
  platform::Color pressed = platform::Color::White();
  platform::Color disabled = platform::Color::White();

  void OnNormal() override { Set(normal); }
  void OnPressed() override { Set(pressed); }
  void OnDisabledState() override { Set(disabled); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Optional("image", image); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("image", image);
    visitor.Field("normal", normal);
    visitor.Field("pressed", pressed);
    visitor.Field("disabled", disabled);
  }

 private:
  void Set(const platform::Color& color) const {
    auto target = image.Get();
    if (!target && image.Path().empty())
      if (const auto object = GetSceneObject()) target = object->GetComponent<platform::Image>();
    if (target) target->color = color;
  }
};

}  // namespace core
