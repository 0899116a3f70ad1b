#pragma once

#include <memory>

#include "framework/entities/core/Entity.h"
#include "framework/ui/elements/UIElementOf.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One offer of a shop, shown with its entity: a pet for sale (its avatar, name, price and breed) or an
// item-catalog entry (its picture, name, price and description). Its details button opens the offer's
// details on the notification stack. Designer fields (paths): "icon", "nameText", "costText",
// "descriptionText", "detailsButton".
class ShopEntryCard final : public core::UIElementOf<core::Entity>, public platform::ITemplateReferences {
 public:
  ShopEntryCard() = default;
  // The references only.
  ShopEntryCard(const ShopEntryCard& other)
      : core::UIElementOf<core::Entity>(other),
        platform::ITemplateReferences(other),
        icon(other.icon),
        nameText(other.nameText),
        costText(other.costText),
        descriptionText(other.descriptionText),
        detailsButton(other.detailsButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ShopEntryCard>(*this); }

  platform::SceneReference<platform::Image> icon;
  platform::SceneReference<platform::Text> nameText;
  platform::SceneReference<platform::Text> costText;
  platform::SceneReference<platform::Text> descriptionText;
  platform::SceneReference<platform::Button> detailsButton;

  // The entity shown; nothing once hidden.
  core::EntityPtr ShopEntry() const { return shopEntry.lock(); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<core::Entity> entity) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();
  void OpenDetails() const;

  bool prepared = false;
  std::weak_ptr<core::Entity> shopEntry;
  ButtonListener detailsListener;
};

}  // namespace project
