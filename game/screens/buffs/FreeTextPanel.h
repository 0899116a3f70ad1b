#pragma once

#include <memory>
#include <vector>

#include "framework/ui/elements/UIElementOf.h"
#include "framework/ui/elements/UiElementsGroup.h"
#include "game/screens/ButtonListener.h"
#include "game/screens/buffs/ActionButtonCardElement.h"
#include "game/screens/buffs/FreeTextObject.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// A header, a text and the buttons a caller describes, on the notification stack. With
// isClosePanelOnAnyButtonClick a button closes the panel after its own action has run (the entry of
// the object shown when it was pressed, so an action that opens another free text leaves that one
// showing); the close button always closes it. The panel forgets its object at every hide.
// Designer fields (paths): "headerText", "descriptionText", "closeButton", "uiElementsGroup" (a group
// of action button cards).
class FreeTextPanel final : public core::UIElementOf<FreeTextObject>, public platform::ITemplateReferences {
 public:
  FreeTextPanel() = default;
  // The references only.
  FreeTextPanel(const FreeTextPanel& other)
      : core::UIElementOf<FreeTextObject>(other),
        platform::ITemplateReferences(other),
        headerText(other.headerText),
        descriptionText(other.descriptionText),
        closeButton(other.closeButton),
        uiElementsGroup(other.uiElementsGroup) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<FreeTextPanel>(*this); }

  platform::SceneReference<platform::Text> headerText;
  platform::SceneReference<platform::Text> descriptionText;
  platform::SceneReference<platform::Button> closeButton;
  platform::SceneReference<core::UiElementsGroup> uiElementsGroup;

  // The object shown; nothing while hidden.
  const std::shared_ptr<FreeTextObject>& CurrentObj() const { return currentObj; }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<FreeTextObject> shown) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();
  void Close(const std::shared_ptr<FreeTextObject>& shown) const;

  bool prepared = false;
  std::shared_ptr<FreeTextObject> currentObj;
  // The buttons' elements, which the cards hold only weakly.
  std::vector<std::shared_ptr<ActionButtonCardElement>> shownActions;
  ButtonListener closeListener;
};

}  // namespace project
