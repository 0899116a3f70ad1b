#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "framework/ui/elements/UiElementsGroup.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

class Shop;

// One shop's stock, shown with the shop: its items, then its pets, one shop-entry card each, under the
// header of the regular or the magic shop; the list follows every change of the stock while the panel
// shows. Designer fields (paths): "itemsAndPetsGroup" (a group of shop-entry cards), "backButton",
// "regularShopHeader", "magicShopHeader".
class ShopPanel final : public core::UIElement, public platform::ITemplateReferences {
 public:
  ShopPanel() = default;
  // The references only.
  ShopPanel(const ShopPanel& other)
      : core::UIElement(other),
        platform::ITemplateReferences(other),
        itemsAndPetsGroup(other.itemsAndPetsGroup),
        backButton(other.backButton),
        regularShopHeader(other.regularShopHeader),
        magicShopHeader(other.magicShopHeader) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ShopPanel>(*this); }

  platform::SceneReference<core::UiElementsGroup> itemsAndPetsGroup;
  platform::SceneReference<platform::Button> backButton;
  platform::SceneReference<platform::Text> regularShopHeader;
  platform::SceneReference<platform::Text> magicShopHeader;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();
  void ShowStock(const Shop& shop);

  bool prepared = false;
  ButtonListener backListener;
};

}  // namespace project
