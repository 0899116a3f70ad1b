#pragma once

#include <memory>
#include <string_view>

#include "framework/ui/elements/UiElementsRoot.h"
#include "game/screens/possessions/InventoryPanel.h"
#include "game/screens/possessions/PossessionsPanelType.h"
#include "game/screens/possessions/PossessionsTitlePanel.h"
#include "game/screens/possessions/ShopPanel.h"
#include "platform/engine/objects/SceneReference.h"

namespace project {

// The possessions tab: what the hero owns and what the two shops offer, one panel at a time: the title
// with its buttons, the inventory, or a shop's stock. Every opening starts at the title. Cards open
// their details on the notification stack, where things are sold, used and bought; the screen owns no
// game state. Its panels hide with it, so nothing it showed follows the model while the tab is closed.
// Designer fields (paths): "titlePanel", "inventoryPanel", "shopPanel".
class PossessionsScreen final : public core::UiElementsRoot {
 public:
  static constexpr std::string_view ScreenName = "Possessions";

  PossessionsScreen() = default;
  // The references only.
  PossessionsScreen(const PossessionsScreen& other)
      : core::UiElementsRoot(other), titlePanel(other.titlePanel), inventoryPanel(other.inventoryPanel), shopPanel(other.shopPanel) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<PossessionsScreen>(*this); }

  platform::SceneReference<PossessionsTitlePanel> titlePanel;
  platform::SceneReference<InventoryPanel> inventoryPanel;
  platform::SceneReference<ShopPanel> shopPanel;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::Possessions; }

  // The screen manager's possessions screen, made on first use; nothing without a manager or a row.
  static std::shared_ptr<PossessionsScreen> Get();

  // Shows the panel of the type with the object (a shop for the shop panel) and hides the other two;
  // an unknown type is logged and shows the title.
  void ShowPanel(PossessionsPanelType type, const core::UiContext& obj = {});

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  // Reports the opening and shows the title.
  void ShowSelf(const core::UiContext& context, core::TransitionMode mode) override;
  void HideChildren(core::TransitionMode mode) override;
  void HideSelf(core::TransitionMode) override {}
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
