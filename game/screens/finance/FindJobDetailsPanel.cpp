/*
 * Writes one vacancy into the job details panel and wires its close and interview buttons. OnShow
 * sets the listeners, clears away a different vacancy still held, stores the new one and then
 * fills the texts. Both listeners read the stored vacancy when pressed, not when set, and both end
 * in RemoveCurrentVacancy. The vacancy is held weakly, so once it is gone the buttons do nothing.
 */
#include "game/screens/finance/FindJobDetailsPanel.h"

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "game/events/jobs/Career.h"
#include "game/events/jobs/Company.h"
#include "game/life/creatures/Hero.h"
#include "game/screens/finance/FinanceScreen.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/spine/App.h"
#include "game/spine/Game.h"
#include "platform/core/Log.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

// A vacancy without a career, or a career without a company, keeps the company line with nothing
// after its label. The skills and tenure lines are left out whole when there is nothing to
// require.
std::string FindJobDetailsPanel::MainText(const Vacancy& vacancy, const FinanceScreen& screen) {
  const auto career = vacancy.GetCareer();
  const auto company = career ? career->GetCompany() : nullptr;
  std::string text = screen.CompanyLabel() + ": " + (company ? company->Name() : std::string()) + "\n" + screen.JobLabel() + ": " +
                     vacancy.Name() + "\n" + screen.SalaryLabel() + ": " + vacancy.SalaryText(false);
  const std::string skills = vacancy.SkillsRequirementsText();
  if (!skills.empty()) text += "\n" + screen.SkillsLabel() + ": " + skills;
  if (vacancy.RequiredTenure() > 0) text += "\n" + vacancy.TenureRequirementsText(false);
  const auto keys = App::Keys();
  return text + "\n" + (keys ? keys->Expanses() : std::string()) + ": " + vacancy.CostText();
}

// The entry is found by the vacancy together with FindJobDetails, the same pair VacancyCard adds
// it with. The vacancy is forgotten even when there is no stack to take it from.
void FindJobDetailsPanel::RemoveCurrentVacancy() {
  const auto shown = vacancy.lock();
  if (!shown) return;
  if (const auto stack = NotificationsScreen::Get()) stack->RemoveNotification(shown, NotificationType::FindJobDetails);
  vacancy.reset();
}

void FindJobDetailsPanel::OnShow(std::shared_ptr<Vacancy> shown) {
  SetListeners();
  const auto held = vacancy.lock();
  // Its entry came back on top: the same vacancy is only shown afresh.
  if (held && held != shown) {
    platform::Log::Error("Something went wrong");
    RemoveCurrentVacancy();
  }
  // Stored only after the removal above, which reads this field and then resets it.
  vacancy = shown;

  const auto screen = FinanceScreen::Get();
  // The labels come from the finance screen; without it the vacancy's bare name is shown.
  if (const auto label = mainText.Get()) label->SetText(screen ? MainText(*shown, *screen) : shown->Name());
  if (const auto label = interviewText.Get()) label->SetText(interviewLT.Localize() + " " + shown->InterviewCostText());
  const auto hero = Game::Hero();
  // Worked out once per show; with no hero the button stays unpressable.
  if (const auto button = interviewButton.Get()) button->SetInteractable(hero && shown->CanGetJob(*hero));
}

void FindJobDetailsPanel::SetListeners() {
  const platform::ObjectHandle<FindJobDetailsPanel> self(std::dynamic_pointer_cast<FindJobDetailsPanel>(shared_from_this()));
  closeListener.Set(closeButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->RemoveCurrentVacancy();
  });
  interviewListener.Set(interviewButton.Get(), [self] {
    const auto panel = self.Get();
    // This strong pointer keeps the vacancy alive through both the launch and the removal.
    const auto shown = panel ? panel->GetVacancy() : nullptr;
    if (!shown) return;
    shown->LaunchInterviewEvent();
    panel->RemoveCurrentVacancy();
  });
}

void FindJobDetailsPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<Vacancy>::VisitJsonFields(visitor);
  visitor.Field("mainText", mainText);
  visitor.Field("closeButton", closeButton);
  visitor.Field("interviewLT", interviewLT);
  visitor.Field("interviewText", interviewText);
  visitor.Field("interviewButton", interviewButton);
}

void FindJobDetailsPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("mainText", mainText);
  visitor.Required("closeButton", closeButton);
  visitor.Required("interviewText", interviewText);
  visitor.Required("interviewButton", interviewButton);
}

}  // namespace project
