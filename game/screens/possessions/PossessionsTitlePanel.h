#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace project {

// The possessions screen's first panel: buttons to the inventory, the regular shop and, once the hero
// has discovered the magic world, the magic shop, which then appears at once; the buttons' area is as
// tall as the buttons it holds. Designer fields: "inventoryButton", "shopButton", "magicShopButton",
// "scrollRect", "ShopPanelRect" (paths), "noMagicShopHeight" (492), "magicShopHeight" (636).
class PossessionsTitlePanel final : public core::UIElement, public platform::ITemplateReferences {
 public:
  PossessionsTitlePanel() = default;
  // The references and heights only.
  PossessionsTitlePanel(const PossessionsTitlePanel& other)
      : core::UIElement(other),
        platform::ITemplateReferences(other),
        inventoryButton(other.inventoryButton),
        shopButton(other.shopButton),
        magicShopButton(other.magicShopButton),
        scrollRect(other.scrollRect),
        ShopPanelRect(other.ShopPanelRect),
        noMagicShopHeight(other.noMagicShopHeight),
        magicShopHeight(other.magicShopHeight) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<PossessionsTitlePanel>(*this); }

  platform::SceneReference<platform::Button> inventoryButton;
  platform::SceneReference<platform::Button> shopButton;
  platform::SceneReference<platform::Button> magicShopButton;
  platform::SceneReference<platform::ScrollRect> scrollRect;
  platform::SceneReference<platform::RectTransform> ShopPanelRect;
  std::int32_t noMagicShopHeight = 492;
  std::int32_t magicShopHeight = 636;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  // Back at the top, following the hero's discovery of the magic world.
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  // The buttons' actions, once: a panel may first run when it is first shown.
  void Prepare();
  void ShowMagicShop(bool discovered);

  bool prepared = false;
  ButtonListener inventoryListener;
  ButtonListener shopListener;
  ButtonListener magicShopListener;
};

}  // namespace project
