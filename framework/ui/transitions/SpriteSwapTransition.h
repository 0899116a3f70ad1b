#pragma once

#include <memory>
#include <string>

#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/ui/Image.h"

namespace core {

// Shows a picture per state in an image; a state without a picture leaves the image as it is.
// Designer fields: "target" (a path), "normal", "pressed", "disabled" (picture locations).
class SpriteSwapTransition final : public TransitionHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SpriteSwapTransition>(*this); }

  platform::SceneReference<platform::Image> target;
  std::string normal;
  std::string pressed;
  std::string disabled;

  void OnNormal() override { Show(normal); }
  void OnPressed() override { Show(pressed); }
  void OnDisabledState() override { Show(disabled); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("target", target); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("target", target);
    visitor.Field("normal", normal);
    visitor.Field("pressed", pressed);
    visitor.Field("disabled", disabled);
  }

 private:
  void Show(const std::string& picture) const {
    if (picture.empty()) return;
    if (const auto image = target.Get()) image->SetPictureLocation(picture);
  }
};

}  // namespace core
