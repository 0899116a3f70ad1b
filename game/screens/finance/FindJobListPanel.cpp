/*
 * Shows the hero's vacancies as a group of cards and keeps that group in step with the offer.
 * OnShow draws the list once and then subscribes to additions, removals and resets, which all lead
 * back to ShowVacancies. The back button returns the finance screen to its title window.
 */
#include "game/screens/finance/FindJobListPanel.h"

#include <vector>

#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "game/events/jobs/JobsManager.h"
#include "game/events/jobs/Vacancy.h"
#include "game/screens/finance/FinanceScreen.h"
#include "game/spine/Game.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

namespace {

constexpr core::TransitionMode OpenOrClose = core::TransitionMode::OpenOrClose;

}  // namespace

void FindJobListPanel::OnShow(const core::UiContext&, core::TransitionMode) {
  const platform::ObjectHandle<FindJobListPanel> self(std::dynamic_pointer_cast<FindJobListPanel>(shared_from_this()));
  // The screen is looked up from the panel's scene object at each press, so the listener keeps no
  // pointer to it.
  backListener.Set(backButton.Get(), [self] {
    const auto panel = self.Get();
    if (const auto screen = panel ? FinanceScreen::Of(*panel->GetSceneObject()) : nullptr) screen->ShowPanel(FinanceWindowType::Title);
  });

  // Drawn before the jobs manager is checked, so without one the group still shows an empty list.
  ShowVacancies();
  const auto jobs = Game::JobsManager();
  if (!jobs) return;
  const auto refresh = [self](const auto&) {
    if (const auto panel = self.Get()) panel->ShowVacancies();
  };
  auto& offer = jobs->HeroVacancies();
  core::ObservableTriggerExtensions::UntilPurge(offer.ObserveAdd(), *this).Subscribe(refresh);
  core::ObservableTriggerExtensions::UntilPurge(offer.ObserveRemove(), *this).Subscribe(refresh);
  // A renewal clears the offer before it adds the new one, which may be empty.
  core::ObservableTriggerExtensions::UntilPurge(offer.ObserveReset(), *this).Subscribe(refresh);
}

// Reads the whole offer afresh instead of applying the single change: when one of three vacancies
// is taken, the group is shown again with the remaining two.
void FindJobListPanel::ShowVacancies() {
  const auto group = vacanciesGroup.Get();
  if (!group) return;
  std::vector<core::UiContext> items;
  if (const auto jobs = Game::JobsManager())
    for (const auto& vacancy : jobs->HeroVacancies().ToVector()) items.emplace_back(vacancy);
  group->Show(core::UiContext(std::move(items)), OpenOrClose);
}

// The group is shown by this panel's own call, so it is hidden by one too.
void FindJobListPanel::OnHide(core::TransitionMode mode) {
  core::UIElement::OnHide(mode);
  if (const auto group = vacanciesGroup.Get()) group->Hide(OpenOrClose);
}

void FindJobListPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("vacanciesGroup", vacanciesGroup);
  visitor.Field("backButton", backButton);
}

void FindJobListPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("vacanciesGroup", vacanciesGroup);
  visitor.Required("backButton", backButton);
}

}  // namespace project
