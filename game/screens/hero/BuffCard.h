#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/events/buffs/Buff.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One buff or curse applied to the hero, in the profile: its picture, its name (a curse's in the curse
// colour) and the years it has left, or the infinity glyph for one without an end. Its details button
// opens the buff's details on the notification stack, where a curse may be lifted.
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
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::weak_ptr<Buff> shown;
  ButtonListener detailsListener;
};

}  // namespace project
