#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/ui/Text.h"

namespace core {

// Gives texts the normal or the disabled font material; a press changes nothing.
// Designer fields: "normal", "disabled" (material names), "texts" (paths).
class FontMaterialTransition final : public TransitionHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<FontMaterialTransition>(*this); }

  std::string normal;
  std::string disabled;
  std::vector<platform::SceneReference<platform::Text>> texts;

  void OnNormal() override { SetMaterial(normal); }
  void OnPressed() override {}
  void OnDisabledState() override { SetMaterial(disabled); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void SetMaterial(const std::string& material);
};

}  // namespace core
