#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/screens/ButtonListener.h"
#include "game/screens/events/ExpectedGameEffectsGroup.h"
#include "game/screens/households/HouseholdVariantInfo.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// A household variant's panel on the notification stack: its picture, name, yearly costs and the
// effects each year lived on it will have (or the no-effects words), and the choose button, pressable
// when the household may take it now (affordable and not its current variant). Choosing and closing
// both remove the entry of the info shown. Designer fields (paths): "icon", "nameText",
// "descriptionText", "chooseText", "expectedGameEffectsGroup", "closeButton", "chooseButton".
class HouseholdVariantDetailsPanel final : public core::UIElementOf<HouseholdVariantInfo>, public platform::ITemplateReferences {
 public:
  HouseholdVariantDetailsPanel() = default;
  // The references only; no info.
  HouseholdVariantDetailsPanel(const HouseholdVariantDetailsPanel& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<HouseholdVariantDetailsPanel>(*this); }

  platform::SceneReference<platform::Image> icon;
  platform::SceneReference<platform::Text> nameText;
  platform::SceneReference<platform::Text> descriptionText;
  platform::SceneReference<platform::Text> chooseText;
  platform::SceneReference<ExpectedGameEffectsGroup> expectedGameEffectsGroup;
  platform::SceneReference<platform::Button> closeButton;
  platform::SceneReference<platform::Button> chooseButton;

  std::shared_ptr<HouseholdVariantInfo> Info() const { return info.lock(); }
  // The entry of the info shown leaves the stack, and the panel forgets it.
  void RemoveCurrentInfo();

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<HouseholdVariantInfo> shown) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();

  bool prepared = false;
  // The stack holds it while its entry lives.
  std::weak_ptr<HouseholdVariantInfo> info;
  ButtonListener closeListener;
  ButtonListener chooseListener;
};

}  // namespace project
