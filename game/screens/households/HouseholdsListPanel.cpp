/*
 * Lists a household's variants as cards and owns the infos those cards show. OnShow builds one
 * info per variant and hands them to the group; the cards keep them only weakly, so the vector
 * here decides how long they live. ClearCards ends that on hiding or when the session is about to
 * be destroyed, whichever comes first.
 */
#include "game/screens/households/HouseholdsListPanel.h"

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/session/SessionController.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "game/screens/households/HouseholdsScreen.h"
#include "game/spine/Game.h"

namespace project {

HouseholdsListPanel::HouseholdsListPanel(const HouseholdsListPanel& other)
    : core::UIElementOf<Household>(other),
      platform::ITemplateReferences(other),
      header(other.header),
      householdVariantsGroup(other.householdVariantsGroup),
      backButton(other.backButton) {}

void HouseholdsListPanel::OnCreated() {
  core::UIElementOf<Household>::OnCreated();
  Prepare();
}

void HouseholdsListPanel::Prepare() {
  if (prepared) return;
  prepared = true;
  backListener.Set(backButton.Get(), [] {
    // The screen is looked up at the click, and the title panel is asked for with an empty
    // context.
    if (const auto screen = HouseholdsScreen::Get()) screen->ShowPanel(HouseholdsPanelType::Title, {});
  });
}

void HouseholdsListPanel::OnShow(std::shared_ptr<Household> household) {
  Prepare();
  if (const auto text = header.Get()) text->SetText(household->Name());
  infos.clear();
  // Filled completely before the group is shown: the infos must already have an owner that
  // outlasts this call, or the cards would lose their items.
  for (std::size_t i = 0; i < household->Variants().size(); ++i) infos.push_back(HouseholdVariantInfo::Of(household, i));
  if (const auto group = householdVariantsGroup.Get())
    group->Show(core::UiContext(std::vector<core::UiContext>(infos.begin(), infos.end())), core::TransitionMode::OpenOrClose);
  // The cards' items hold the household: a closed game's must not outlive it here.
  if (const auto session = Game::SessionController())
    core::ObservableTriggerExtensions::UntilPurge(core::EcsReactiveExtensions::OnPreDestroy(*session), *this)
        .Subscribe([this](const core::MainControllerPtr&) { ClearCards(); });
}

void HouseholdsListPanel::OnHide(core::TransitionMode mode) {
  core::UIElementOf<Household>::OnHide(mode);
  ClearCards();
}

// The group is hidden while the infos still exist, and only then are they released, so the cards
// do not lose their items while still on show. A repeated call, such as a hide after the session's
// end, finds the vector already empty.
void HouseholdsListPanel::ClearCards() {
  if (const auto group = householdVariantsGroup.Get()) group->Hide(core::TransitionMode::OpenOrClose);
  infos.clear();
}

void HouseholdsListPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("header", header);
  visitor.Required("householdVariantsGroup", householdVariantsGroup);
  visitor.Required("backButton", backButton);
}

void HouseholdsListPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<Household>::VisitJsonFields(visitor);
  visitor.Field("header", header);
  visitor.Field("householdVariantsGroup", householdVariantsGroup);
  visitor.Field("backButton", backButton);
}

}  // namespace project
