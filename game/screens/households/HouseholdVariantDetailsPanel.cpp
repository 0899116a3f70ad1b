/*
 * Shows one household variant in full and lets the player choose it. OnShow remembers the info
 * weakly and fills the panel from it; the two buttons later read that same info. Both end in
 * RemoveCurrentInfo, which takes the entry off the notification stack, and choosing first passes
 * the variant to the household.
 */
#include "game/screens/households/HouseholdVariantDetailsPanel.h"

#include <vector>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "game/life/SharedWords.h"
#include "game/screens/notifications/NotificationsScreen.h"

namespace project {

HouseholdVariantDetailsPanel::HouseholdVariantDetailsPanel(const HouseholdVariantDetailsPanel& other)
    : core::UIElementOf<HouseholdVariantInfo>(other),
      platform::ITemplateReferences(other),
      icon(other.icon),
      nameText(other.nameText),
      descriptionText(other.descriptionText),
      chooseText(other.chooseText),
      expectedGameEffectsGroup(other.expectedGameEffectsGroup),
      closeButton(other.closeButton),
      chooseButton(other.chooseButton) {}

void HouseholdVariantDetailsPanel::OnCreated() {
  core::UIElementOf<HouseholdVariantInfo>::OnCreated();
  Prepare();
}

// Runs once, from OnCreated or from the first OnShow, whichever comes earlier. The handlers read
// the info at the click, so they need no rewiring when another variant is shown.
void HouseholdVariantDetailsPanel::Prepare() {
  if (prepared) return;
  prepared = true;
  const platform::ObjectHandle<HouseholdVariantDetailsPanel> self(std::dynamic_pointer_cast<HouseholdVariantDetailsPanel>(shared_from_this()));
  closeListener.Set(closeButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->RemoveCurrentInfo();
  });
  chooseListener.Set(chooseButton.Get(), [self] {
    const auto panel = self.Get();
    const auto shown = panel ? panel->Info() : nullptr;
    // Once the info is forgotten or has expired, a further click chooses nothing.
    if (!shown) return;
    // The local pointer keeps the household and the variant alive through both calls, even when
    // the stack lets go of its entry.
    shown->household->ChooseVariant(*shown->variant);
    panel->RemoveCurrentInfo();
  });
}

void HouseholdVariantDetailsPanel::RemoveCurrentInfo() {
  const auto shown = info.lock();
  // Forgotten before the stack is told. If the removal leads to another OnShow of this panel, the
  // info set there survives; a reset afterwards would wipe it. A second call finds nothing and
  // leaves the stack alone.
  info.reset();
  if (const auto stack = NotificationsScreen::Get(); stack && shown) stack->RemoveNotification(shown, NotificationType::HouseholdVariantDetails);
}

void HouseholdVariantDetailsPanel::OnShow(std::shared_ptr<HouseholdVariantInfo> shown) {
  Prepare();
  info = shown;
  const HouseholdVariant& variant = *shown->variant;
  const auto keys = SharedWords::Keys();
  if (const auto image = icon.Get()) image->SetPicture(variant.picture);
  if (const auto text = nameText.Get()) text->SetText(variant.Name());
  if (const auto text = descriptionText.Get()) text->SetText((keys ? keys->Expanses() : "") + ": " + variant.CostText());
  if (const auto text = chooseText.Get()) text->SetText(keys ? keys->Choose() : "");
  // Decided once per show: a later change in what the household can afford does not update the
  // button while the panel stays open.
  if (const auto button = chooseButton.Get()) button->SetInteractable(shown->household->CanChooseVariant(variant));
  // The blueprint's settings hold the effects; the cards' contexts hold them weakly.
  std::vector<core::UiContext> effects;
  // Empty effect references are left out, so three entries with one empty give two cards.
  for (const auto& effect : variant.gameEffects)
    if (effect) effects.emplace_back(effect.Get());
  // The group is shown even with an empty list, which also replaces the effects of the variant
  // shown before.
  if (const auto group = expectedGameEffectsGroup.Get()) group->Show(core::UiContext(std::move(effects)), core::TransitionMode::OpenOrClose);
}

void HouseholdVariantDetailsPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("icon", icon);
  visitor.Required("nameText", nameText);
  visitor.Required("descriptionText", descriptionText);
  visitor.Required("chooseText", chooseText);
  visitor.Required("expectedGameEffectsGroup", expectedGameEffectsGroup);
  visitor.Required("closeButton", closeButton);
  visitor.Required("chooseButton", chooseButton);
}

void HouseholdVariantDetailsPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<HouseholdVariantInfo>::VisitJsonFields(visitor);
  visitor.Field("icon", icon);
  visitor.Field("nameText", nameText);
  visitor.Field("descriptionText", descriptionText);
  visitor.Field("chooseText", chooseText);
  visitor.Field("expectedGameEffectsGroup", expectedGameEffectsGroup);
  visitor.Field("closeButton", closeButton);
  visitor.Field("chooseButton", chooseButton);
}

}  // namespace project
