#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/life/pets/Pet.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// The details of a pet a shop offers, on the notification stack: its avatar, name, breed and yearly
// upkeep, and a buy button labelled with its price, pressable while the hero has the money and room for
// another pet. Buying goes through the shop whose offer holds the pet, which it leaves, and closes the
// panel.
// Designer fields (paths): "icon", "nameText", "descriptionText", "buyText", "closeButton", "buyButton".
class ShopPetDetailsPanel final : public core::UIElementOf<Pet>, public platform::ITemplateReferences {
 public:
  ShopPetDetailsPanel() = default;
  // The references only.
  ShopPetDetailsPanel(const ShopPetDetailsPanel& other)
      : core::UIElementOf<Pet>(other),
        platform::ITemplateReferences(other),
        icon(other.icon),
        nameText(other.nameText),
        descriptionText(other.descriptionText),
        buyText(other.buyText),
        closeButton(other.closeButton),
        buyButton(other.buyButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ShopPetDetailsPanel>(*this); }

  platform::SceneReference<platform::Image> icon;
  platform::SceneReference<platform::Text> nameText;
  platform::SceneReference<platform::Text> descriptionText;
  platform::SceneReference<platform::Text> buyText;
  platform::SceneReference<platform::Button> closeButton;
  platform::SceneReference<platform::Button> buyButton;

  // The pet held until the panel closes.
  std::shared_ptr<Pet> GetPet() const { return pet.lock(); }
  // Takes the panel's entry off the stack and forgets the pet.
  void RemoveCurrentPet();

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<Pet> shown) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();
  void Buy();

  bool prepared = false;
  std::weak_ptr<Pet> pet;
  ButtonListener closeListener;
  ButtonListener buyListener;
};

}  // namespace project
