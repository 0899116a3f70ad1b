#pragma once

#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GradientDirection.h"

namespace platform {

// A rectangle coloured from one colour to another: color1 at the top (or left), color2 at the bottom
// (or right), both tinted by the graphic's colour. Backgrounds use it.
// Designer fields: "color1", "color2" (white), "direction" ("Vertical").
class Gradient final : public Graphic {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<Gradient>(*this); }

  Color color1 = Color::White();
  Color color2 = Color::White();
  GradientDirection direction = GradientDirection::Vertical;

  void Draw(const UiDrawContext& context) const override;

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;
};

}  // namespace platform
