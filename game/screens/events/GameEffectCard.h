#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/events/effects/GameEffectResult.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"

namespace project {

// One applied effect of an event: its icon, what it did and by how much, as the effect words them.
// Designer fields: "iconText", "nameText", "resultText" (paths).
class GameEffectCard final : public core::UIElementOf<GameEffectResult>, public platform::ITemplateReferences {
 public:
  GameEffectCard() = default;
  GameEffectCard(const GameEffectCard& other)
      : core::UIElementOf<GameEffectResult>(other),
        platform::ITemplateReferences(other),
        iconText(other.iconText),
        nameText(other.nameText),
        resultText(other.resultText) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<GameEffectCard>(*this); }

  platform::SceneReference<platform::Text> iconText;
  platform::SceneReference<platform::Text> nameText;
  platform::SceneReference<platform::Text> resultText;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(std::shared_ptr<GameEffectResult> result) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
