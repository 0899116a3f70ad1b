#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/particles/ParticleSystem.h"

namespace core {

// Plays a particle effect while shown. Shown while its object is off, it starts the effect once the
// object comes on. Designer field: "particles" (a path).
class ParticlesElement final : public UIElement, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ParticlesElement>(*this); }

  platform::SceneReference<platform::ParticleSystem> particles;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("particles", particles); }

 protected:
  void OnShow(const UiContext& context, TransitionMode mode) override;
  void OnHide(TransitionMode mode) override;
  void OnEnabled() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    UIElement::VisitJsonFields(visitor);
    visitor.Field("particles", particles);
  }
};

}  // namespace core
