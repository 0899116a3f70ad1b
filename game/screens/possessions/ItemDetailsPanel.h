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

// The details of an item the hero owns, on the notification stack: its picture, name and description,
// a sell button labelled with the price (disabled for an item that cannot be sold), which queues the
// catalog's sell event about the item and closes the panel, and the interactions button, which opens
// the item's interactions above the details. The interactions button shows only while the stack has
// a panel for them. Designer fields (paths): "icon", "nameText", "descriptionText", "sellText",
// "closeButton", "sellButton", "interactionsButton".
class ItemDetailsPanel final : public core::UIElementOf<Item>, public platform::ITemplateReferences {
 public:
  ItemDetailsPanel() = default;
  // The references only.
  ItemDetailsPanel(const ItemDetailsPanel& other)
      : core::UIElementOf<Item>(other),
        platform::ITemplateReferences(other),
        icon(other.icon),
        nameText(other.nameText),
        descriptionText(other.descriptionText),
        sellText(other.sellText),
        closeButton(other.closeButton),
        sellButton(other.sellButton),
        interactionsButton(other.interactionsButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ItemDetailsPanel>(*this); }

  platform::SceneReference<platform::Image> icon;
  platform::SceneReference<platform::Text> nameText;
  platform::SceneReference<platform::Text> descriptionText;
  platform::SceneReference<platform::Text> sellText;
  platform::SceneReference<platform::Button> closeButton;
  platform::SceneReference<platform::Button> sellButton;
  platform::SceneReference<platform::Button> interactionsButton;

  // The item held until the panel closes.
  std::shared_ptr<Item> GetItem() const { return item.lock(); }
  // Takes the panel's entry off the stack and forgets the item.
  void RemoveCurrentItem();

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<Item> shown) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();
  void Sell();
  void OpenInteractions() const;

  bool prepared = false;
  std::weak_ptr<Item> item;
  ButtonListener closeListener;
  ButtonListener sellListener;
  ButtonListener interactionsListener;
};

}  // namespace project
