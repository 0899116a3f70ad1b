#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/events/items/Item.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One item of the inventory: its picture, name and description; its details button opens the item's
// details on the notification stack. Designer fields (paths): "icon", "nameText", "descriptionText",
// "detailsButton".
class ItemCard final : public core::UIElementOf<Item>, public platform::ITemplateReferences {
 public:
  ItemCard() = default;
  // The references only.
  ItemCard(const ItemCard& other)
      : core::UIElementOf<Item>(other),
        platform::ITemplateReferences(other),
        icon(other.icon),
        nameText(other.nameText),
        descriptionText(other.descriptionText),
        detailsButton(other.detailsButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ItemCard>(*this); }

  platform::SceneReference<platform::Image> icon;
  platform::SceneReference<platform::Text> nameText;
  platform::SceneReference<platform::Text> descriptionText;
  platform::SceneReference<platform::Button> detailsButton;

  // The item shown; nothing once hidden.
  std::shared_ptr<Item> GetItem() const { return item.lock(); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<Item> shown) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();

  bool prepared = false;
  std::weak_ptr<Item> item;
  ButtonListener detailsListener;
};

}  // namespace project
