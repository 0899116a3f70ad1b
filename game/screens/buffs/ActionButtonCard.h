/*
 * Declares a card that shows one ActionButtonCardElement, with scene references that are copied to
 * clones and a click listener that is not.
 */
#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/screens/ButtonListener.h"
#include "game/screens/buffs/ActionButtonCardElement.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One button of the free-text panel: the described caption and action, pressable as described.
// Designer fields (paths): "button", "text".
class ActionButtonCard final : public core::UIElementOf<ActionButtonCardElement>, public platform::ITemplateReferences {
 public:
  // Has to be spelled out, because declaring a copy constructor removes the implicit default one.
  ActionButtonCard() = default;
  // The references only.
  ActionButtonCard(const ActionButtonCard& other)
      : core::UIElementOf<ActionButtonCardElement>(other), platform::ITemplateReferences(other), button(other.button), text(other.text) {}
  // The clone has no click listener until its own OnShow sets one.
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ActionButtonCard>(*this); }

  platform::SceneReference<platform::Button> button;
  platform::SceneReference<platform::Text> text;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(std::shared_ptr<ActionButtonCardElement> element) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  // Cannot be copied, which is why the copy constructor leaves it out; its destructor also unhooks
  // the click if the card is destroyed while shown.
  ButtonListener listener;
};

}  // namespace project
