/*
 * Fills the school panel and wires its three buttons. Prepare runs once, from OnCreated or OnShow,
 * whichever comes first, and sets the button actions and the fixed costs label. OnShow then
 * subscribes to the hero, the school's reserve, the school and the turns, and those streams drive
 * the Refresh methods and ShowStudies. The buttons never redraw the panel themselves: they act on
 * the school or the stack, and the numbers follow through the subscriptions. The school is looked
 * up from Game at each use, so the panel keeps no pointer to it.
 */
#include "game/screens/education/SchoolDetailsPanel.h"

#include <string>
#include <vector>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/school/School.h"
#include "game/life/GameManagers.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/turns/TurnComponent.h"
#include "game/life/turns/TurnsManager.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/spine/Game.h"

namespace project {

// In a copy, prepared and the listeners start at their defaults. Were prepared copied as true,
// Prepare would return at once in the clone and its buttons would get no actions.
SchoolDetailsPanel::SchoolDetailsPanel(const SchoolDetailsPanel& other)
    : core::UIElement(other),
      platform::ITemplateReferences(other),
      addAPButton(other.addAPButton),
      removeAPButton(other.removeAPButton),
      closeButton(other.closeButton),
      costsText(other.costsText),
      aPNumberText(other.aPNumberText),
      pointsLeftNumberText(other.pointsLeftNumberText),
      studiesGroup(other.studiesGroup) {}

void SchoolDetailsPanel::OnCreated() {
  core::UIElement::OnCreated();
  Prepare();
}

void SchoolDetailsPanel::Prepare() {
  if (prepared) return;
  prepared = true;
  addListener.Set(addAPButton.Get(), [] {
    if (const auto school = Game::School()) school->Add1AP();
  });
  removeListener.Set(removeAPButton.Get(), [] {
    if (const auto school = Game::School()) school->Remove1AP();
  });
  closeListener.Set(closeButton.Get(), [] {
    if (const auto stack = NotificationsScreen::Get()) stack->RemoveNotification(nullptr, NotificationType::SchoolDetails);
  });
  const auto keys = SharedWords::Keys();
  // The label reads as the expanses word, a space, the AP glyph and a colon; without keys the word
  // is empty and the rest remains.
  if (const auto text = costsText.Get()) text->SetText((keys ? keys->Expanses() : "") + " " + std::string(core::Glyphs::AP) + ":");
}

void SchoolDetailsPanel::OnShow(const core::UiContext&, core::TransitionMode) {
  Prepare();
  const auto school = Game::School();
  const auto hero = Game::Hero();
  // With no school or no hero nothing is subscribed, so the panel keeps the texts it had.
  if (!school || !hero) return;
  // The callbacks capture this directly, so a subscription must not outlive the panel; each one is
  // tied to it through UntilPurge.
  const auto untilPurge = [this](const auto& stream) { return core::ObservableTriggerExtensions::UntilPurge(stream, *this); };
  untilPurge(hero->OnMoneyOrAPChanged(true)).Subscribe([this](const platform::Unit&) { RefreshActionPoints(); });
  // The reserve may be absent; the action point display then follows the hero's stream alone.
  if (const auto& reserve = school->Reserve())
    untilPurge(reserve->OnMoneyOrAPChanged(false)).Subscribe([this](const platform::Unit&) { RefreshActionPoints(); });
  untilPurge(school->OnSchoolPointsChanged(true)).Subscribe([this](const platform::Unit&) { RefreshPointsLeft(); });
  if (const auto turns = GameManagers::Find<TurnsManager>())
    untilPurge(turns->OnEveryTurn(true)).Subscribe([this](const core::Changed<TurnComponent>&) { ShowStudies(); });
}

void SchoolDetailsPanel::RefreshActionPoints() {
  const auto school = Game::School();
  if (!school) return;
  if (const auto button = addAPButton.Get()) button->SetInteractable(school->CanAdd1AP());
  if (const auto button = removeAPButton.Get()) button->SetInteractable(school->CanRemove1AP());
  if (const auto text = aPNumberText.Get()) text->SetText(std::to_string(school->ReservedAP()));
}

void SchoolDetailsPanel::RefreshPointsLeft() {
  const auto school = Game::School();
  if (!school) return;
  // With 5 points in total and 3 of them used, the text is "2".
  if (const auto text = pointsLeftNumberText.Get()) text->SetText(std::to_string(school->TotalSchoolPoints() - school->UsedSchoolPoints()));
}

void SchoolDetailsPanel::ShowStudies() {
  const auto school = Game::School();
  const auto group = studiesGroup.Get();
  if (!school || !group) return;
  // The school's catalog owns the studies; the cards' contexts hold them weakly.
  const auto studies = school->AvailableStudies();
  // Each study is wrapped in a context of its own, and the list of them is the group's context, in
  // the school's order.
  group->Show(core::UiContext(std::vector<core::UiContext>(studies.begin(), studies.end())), core::TransitionMode::OpenOrClose);
}

void SchoolDetailsPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("addAPButton", addAPButton);
  visitor.Required("removeAPButton", removeAPButton);
  visitor.Required("closeButton", closeButton);
  visitor.Required("costsText", costsText);
  visitor.Required("aPNumberText", aPNumberText);
  visitor.Required("pointsLeftNumberText", pointsLeftNumberText);
  visitor.Required("studiesGroup", studiesGroup);
}

void SchoolDetailsPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("addAPButton", addAPButton);
  visitor.Field("removeAPButton", removeAPButton);
  visitor.Field("closeButton", closeButton);
  visitor.Field("costsText", costsText);
  visitor.Field("aPNumberText", aPNumberText);
  visitor.Field("pointsLeftNumberText", pointsLeftNumberText);
  visitor.Field("studiesGroup", studiesGroup);
}

}  // namespace project
