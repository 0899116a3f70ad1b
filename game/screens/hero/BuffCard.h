#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/events/buffs/Buff.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One buff or curse applied to the hero, in the profile: its picture, its name (a curse's in the curse
// colour) and the years it has left, or the infinity glyph for one without an end. The details button
// stays hidden: the buff details panel is not in the game yet.
// Designer fields (paths): "icon", "name", "turnsLeft", "detailedInfoButton".
class BuffCard final : public core::UIElementOf<Buff>, public platform::ITemplateReferences {
 public:
  BuffCard() = default;
  BuffCard(const BuffCard& other)
      : core::UIElementOf<Buff>(other),
        platform::ITemplateReferences(other),
        icon(other.icon),
        name(other.name),
        turnsLeft(other.turnsLeft),
        detailedInfoButton(other.detailedInfoButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<BuffCard>(*this); }

  platform::SceneReference<platform::Image> icon;
  platform::SceneReference<platform::Text> name;
  platform::SceneReference<platform::Text> turnsLeft;
  platform::SceneReference<platform::Button> detailedInfoButton;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(std::shared_ptr<Buff> buff) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
