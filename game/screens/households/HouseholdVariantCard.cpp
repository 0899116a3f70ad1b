/*
 * Draws one household variant and keeps its selection mark current. OnShow stores the info, fills
 * the texts and subscribes to the household's variant changes, and each change runs MarkSelection.
 * The details button reads the stored info at the click and puts it on the notification stack, so
 * one handler serves whatever variant the card shows at that time.
 */
#include "game/screens/households/HouseholdVariantCard.h"

#include <string>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/households/HouseholdStatusComponent.h"
#include "game/life/SharedWords.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "platform/engine/objects/SceneObject.h"

namespace project {

HouseholdVariantCard::HouseholdVariantCard(const HouseholdVariantCard& other)
    : core::UIElementOf<HouseholdVariantInfo>(other),
      platform::ITemplateReferences(other),
      icon(other.icon),
      nameText(other.nameText),
      costText(other.costText),
      detailsButton(other.detailsButton),
      selectionOutline(other.selectionOutline),
      selectedText(other.selectedText) {}

void HouseholdVariantCard::OnCreated() {
  core::UIElementOf<HouseholdVariantInfo>::OnCreated();
  Prepare();
}

// Both OnCreated and OnShow call this, so the card is ready whichever comes first; the flag keeps
// the work to one run.
void HouseholdVariantCard::Prepare() {
  if (prepared) return;
  prepared = true;
  // The handler reaches the card through a handle and checks it, instead of capturing this.
  // shared_from_this needs a shared owner, so this cannot move into a constructor.
  const platform::ObjectHandle<HouseholdVariantCard> self(std::dynamic_pointer_cast<HouseholdVariantCard>(shared_from_this()));
  detailsListener.Set(detailsButton.Get(), [self] {
    const auto card = self.Get();
    const auto shown = card ? card->Info() : nullptr;
    const auto stack = NotificationsScreen::Get();
    if (shown && stack) stack->AddNotification(shown, NotificationType::HouseholdVariantDetails);
  });
  const auto keys = SharedWords::Keys();
  // Without the shared words the label is still set, to a space and the check mark.
  if (const auto text = selectedText.Get()) text->SetText((keys ? keys->Selected() : "") + " " + std::string(core::Glyphs::GreenCheckMark));
}

void HouseholdVariantCard::OnShow(std::shared_ptr<HouseholdVariantInfo> shown) {
  Prepare();
  // Set before the subscription below, which asks for the present state at once: MarkSelection
  // reads this field and would find no variant to mark.
  info = shown;
  const HouseholdVariant& variant = *shown->variant;
  if (const auto image = icon.Get()) image->SetPicture(variant.picture);
  if (const auto text = nameText.Get()) text->SetText(variant.Name());
  if (const auto text = costText.Get()) text->SetText(variant.CostText());
  core::ObservableTriggerExtensions::UntilPurge(shown->household->OnVariantChanged(true), *this)
      .Subscribe([this](const core::Changed<HouseholdStatusComponent>&) { MarkSelection(); });
}

void HouseholdVariantCard::MarkSelection() {
  const auto shown = Info();
  // Variants are compared by address. The info points into the household's own list, so the
  // current variant matches only its own card; a copied variant with equal contents would not
  // match. An expired info counts as not selected.
  const bool selected = shown && shown->household->CurrentVariant() == shown->variant.get();
  if (const auto outline = selectionOutline.Get()) outline->SetActive(selected);
  if (const auto text = selectedText.Get()) text->GetSceneObject()->SetActive(selected);
}

void HouseholdVariantCard::OnHide(core::TransitionMode mode) {
  core::UIElementOf<HouseholdVariantInfo>::OnHide(mode);
  // From here on a click on the details button finds no info and does nothing.
  info.reset();
}

void HouseholdVariantCard::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("icon", icon);
  visitor.Required("nameText", nameText);
  visitor.Required("costText", costText);
  visitor.Required("detailsButton", detailsButton);
  visitor.Required("selectionOutline", selectionOutline);
  visitor.Required("selectedText", selectedText);
}

void HouseholdVariantCard::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<HouseholdVariantInfo>::VisitJsonFields(visitor);
  visitor.Field("icon", icon);
  visitor.Field("nameText", nameText);
  visitor.Field("costText", costText);
  visitor.Field("detailsButton", detailsButton);
  visitor.Field("selectionOutline", selectionOutline);
  visitor.Field("selectedText", selectedText);
}

}  // namespace project
