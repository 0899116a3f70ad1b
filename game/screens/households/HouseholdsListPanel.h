#pragma once

#include <memory>
#include <vector>

#include "framework/ui/elements/UIElementOf.h"
#include "framework/ui/elements/UiElementsGroup.h"
#include "game/events/households/Household.h"
#include "game/screens/ButtonListener.h"
#include "game/screens/households/HouseholdVariantInfo.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One household's variants on the households screen, a card each in the household's order, shown with
// the household; back returns to the title. When the game it shows closes, it lets the household go.
// Designer fields (paths): "header", "householdVariantsGroup", "backButton".
class HouseholdsListPanel final : public core::UIElementOf<Household>, public platform::ITemplateReferences {
 public:
  HouseholdsListPanel() = default;
  // The references only.
  HouseholdsListPanel(const HouseholdsListPanel& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<HouseholdsListPanel>(*this); }

  platform::SceneReference<platform::Text> header;
  platform::SceneReference<core::UiElementsGroup> householdVariantsGroup;
  platform::SceneReference<platform::Button> backButton;

  // What the cards show, in order.
  const std::vector<std::shared_ptr<HouseholdVariantInfo>>& Infos() const { return infos; }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<Household> household) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();
  void ClearCards();

  bool prepared = false;
  // The cards' items: a group holds its items weakly.
  std::vector<std::shared_ptr<HouseholdVariantInfo>> infos;
  ButtonListener backListener;
};

}  // namespace project
