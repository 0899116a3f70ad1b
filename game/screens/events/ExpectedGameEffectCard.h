#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/events/effects/GameEffect.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"

namespace project {

// One effect that a choice would apply, worded before it happens: its icon, what it does and by how
// much. Designer fields: "iconText", "verbalText", "resultText" (paths).
class ExpectedGameEffectCard final : public core::UIElementOf<GameEffect>, public platform::ITemplateReferences {
 public:
  ExpectedGameEffectCard() = default;
  ExpectedGameEffectCard(const ExpectedGameEffectCard& other)
      : core::UIElementOf<GameEffect>(other),
        platform::ITemplateReferences(other),
        iconText(other.iconText),
        verbalText(other.verbalText),
        resultText(other.resultText) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ExpectedGameEffectCard>(*this); }

  platform::SceneReference<platform::Text> iconText;
  platform::SceneReference<platform::Text> verbalText;
  platform::SceneReference<platform::Text> resultText;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(std::shared_ptr<GameEffect> effect) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
