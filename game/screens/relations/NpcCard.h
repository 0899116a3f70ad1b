#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "game/life/creatures/Npc.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One character of the relations screen: avatar, full name and the name of its relation to the hero;
// its details button opens the character's details on the notification stack.
// Designer fields: "avatar", "NameAgeText", "RelationText", "detailsButton" (paths).
class NpcCard final : public core::UIElement, public platform::ITemplateReferences {
 public:
  NpcCard() = default;
  NpcCard(const NpcCard& other)
      : core::UIElement(other),
        platform::ITemplateReferences(other),
        avatar(other.avatar),
        NameAgeText(other.NameAgeText),
        RelationText(other.RelationText),
        detailsButton(other.detailsButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<NpcCard>(*this); }

  platform::SceneReference<platform::Image> avatar;
  platform::SceneReference<platform::Text> NameAgeText;
  platform::SceneReference<platform::Text> RelationText;
  platform::SceneReference<platform::Button> detailsButton;

  std::shared_ptr<Npc> GetNpc() const { return npc.lock(); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  // The argument is the character.
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void OpenDetails() const;

  std::weak_ptr<Npc> npc;
  ButtonListener detailsListener;
};

}  // namespace project
