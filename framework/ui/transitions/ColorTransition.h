#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "framework/ui/transitions/HandlerTween.h"
#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/engine/math/Color.h"
#include "platform/tweens/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace core {

// Which graphic a colour transition colours.
enum class ColorTransitionType : std::uint8_t { Picture = 0, Text = 1 };
void to_json(nlohmann::json& json, const ColorTransitionType& type);
void from_json(const nlohmann::json& json, ColorTransitionType& type);

// Tweens the colour of a picture or of a text per state; a type of neither kind does nothing.
// Designer fields: "type" ("Picture"), "picture", "text" (paths; the one of the type is needed),
// "ease" (OutQuad), "duration", "normal", "enablePressedTransition", "pressed",
// "enableDisabledTransition", "disabled".
class ColorTransition final : public TransitionHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ColorTransition>(*this); }

  ColorTransitionType type = ColorTransitionType::Picture;
  platform::SceneReference<platform::Image> picture;
  platform::SceneReference<platform::Text> text;
  platform::Ease ease = platform::DefaultEase;
  float duration = 0;
  platform::Color normal = platform::Color::White();
  bool enablePressedTransition = false;
  platform::Color pressed = platform::Color::White();
  bool enableDisabledTransition = false;
  platform::Color disabled = platform::Color::White();

  void OnNormal() override { PerformTransition(normal); }
  void OnPressed() override {
    if (enablePressedTransition) PerformTransition(pressed);
  }
  void OnDisabledState() override {
    if (enableDisabledTransition) PerformTransition(disabled);
  }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void PerformTransition(platform::Color color);
  std::shared_ptr<platform::Graphic> Target() const;

  HandlerTween tween;
};

}  // namespace core
