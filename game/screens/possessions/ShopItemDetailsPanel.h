#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/events/items/ItemInfo.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// The details of an item a shop offers, on the notification stack: its picture, name, description and
// a buy button labelled with its price, pressable while the hero has the money. Buying goes through the
// shop whose offer holds the item, which it leaves, and closes the panel.
// Designer fields (paths): "icon", "nameText", "descriptionText", "buyText", "closeButton", "buyButton".
class ShopItemDetailsPanel final : public core::UIElementOf<ItemInfo>, public platform::ITemplateReferences {
 public:
  ShopItemDetailsPanel() = default;
  // The references only.
  ShopItemDetailsPanel(const ShopItemDetailsPanel& other)
      : core::UIElementOf<ItemInfo>(other),
        platform::ITemplateReferences(other),
        icon(other.icon),
        nameText(other.nameText),
        descriptionText(other.descriptionText),
        buyText(other.buyText),
        closeButton(other.closeButton),
        buyButton(other.buyButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ShopItemDetailsPanel>(*this); }

  platform::SceneReference<platform::Image> icon;
  platform::SceneReference<platform::Text> nameText;
  platform::SceneReference<platform::Text> descriptionText;
  platform::SceneReference<platform::Text> buyText;
  platform::SceneReference<platform::Button> closeButton;
  platform::SceneReference<platform::Button> buyButton;

  // The entry held until the panel closes.
  std::shared_ptr<ItemInfo> GetItem() const { return item.lock(); }
  // Takes the panel's entry off the stack and forgets the item.
  void RemoveCurrentItem();

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<ItemInfo> shown) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();
  void Buy();

  bool prepared = false;
  std::weak_ptr<ItemInfo> item;
  ButtonListener closeListener;
  ButtonListener buyListener;
};

}  // namespace project
