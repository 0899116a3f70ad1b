/*
 * Copies two configured colours into a gradient when the element shows, overwriting what the
 * gradient held. There is no hide side, so nothing here puts the former colours back.
 */
#pragma once

#include <memory>

#include "framework/ui/handlers/ElementShowHandler.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Gradient.h"

namespace core {

// Gives a gradient its two colours when the element shows. Designer fields: "mode", "gradient" (a
// path), "color1", "color2" (white).
class GradientShowHandler final : public ElementShowHandler, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<GradientShowHandler>(*this); }

  platform::SceneReference<platform::Gradient> gradient;
  // A template that leaves out both colours still has an effect: the show then sets the gradient
  // to white and white.
  platform::Color color1 = platform::Color::White();
  platform::Color color2 = platform::Color::White();

  void OnShow(UIElement&, TransitionMode) override {
    // When the reference yields no gradient, the show changes nothing.
    if (const auto target = gradient.Get()) {
      target->color1 = color1;
      target->color2 = color2;
    }
  }
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("gradient", gradient); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    // Keeps "mode" among the fields, so the colours can be limited to some transitions.
    ElementShowHandler::VisitJsonFields(visitor);
    visitor.Field("gradient", gradient);
    visitor.Field("color1", color1);
    visitor.Field("color2", color2);
  }
};

}  // namespace core
