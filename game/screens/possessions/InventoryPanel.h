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

// The hero's items, one item card each in the order they came, or the no-items text for an empty
// inventory; the list follows every item that comes or goes while the panel shows.
// Designer fields (paths): "itemsGroup" (a group of item cards), "backButton", "noItemsText".
class InventoryPanel final : public core::UIElement, public platform::ITemplateReferences {
 public:
  InventoryPanel() = default;
  // The references only.
  InventoryPanel(const InventoryPanel& other)
      : core::UIElement(other),
        platform::ITemplateReferences(other),
        itemsGroup(other.itemsGroup),
        backButton(other.backButton),
        noItemsText(other.noItemsText) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<InventoryPanel>(*this); }

  platform::SceneReference<core::UiElementsGroup> itemsGroup;
  platform::SceneReference<platform::Button> backButton;
  platform::SceneReference<platform::Text> noItemsText;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();
  void ShowItems();

  bool prepared = false;
  ButtonListener backListener;
};

}  // namespace project
