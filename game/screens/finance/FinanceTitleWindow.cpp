/*
 * Shows whether the hero has a job, with its salary and expenses, and opens the other two windows
 * of the finance screen. OnShow binds the buttons, draws the current state through ShowJob and
 * then subscribes to job changes, which run through ShowJob as well, so both paths give the same
 * result.
 */
#include "game/screens/finance/FinanceTitleWindow.h"

#include <string>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/Vacancy.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/screens/finance/FinanceScreen.h"
#include "game/spine/App.h"
#include "game/spine/Game.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

namespace {

// Toggles the scene object that carries the text, and does nothing if the reference is missing.
void ShowObject(const platform::SceneReference<platform::Text>& text, bool active) {
  if (const auto label = text.Get()) label->GetSceneObject()->SetActive(active);
}

}  // namespace

void FinanceTitleWindow::OnShow(const core::UiContext&, core::TransitionMode) {
  const platform::ObjectHandle<FinanceTitleWindow> self(std::dynamic_pointer_cast<FinanceTitleWindow>(shared_from_this()));
  // Looks up the window and its screen at the press, so the listeners hold no owning pointer to
  // either.
  const auto open = [self](FinanceWindowType type) {
    const auto window = self.Get();
    const auto screen = window ? FinanceScreen::Of(*window->GetSceneObject()) : nullptr;
    if (screen) screen->ShowPanel(type);
  };
  currentJobListener.Set(job_currentJobButton.Get(), [open] { open(FinanceWindowType::JobCurrent); });
  findListListener.Set(job_findListButton.Get(), [open] { open(FinanceWindowType::JobFindList); });

  const auto hero = Game::Hero();
  // Runs before the hero check, so without a hero the window still shows its no-job state with
  // both buttons disabled.
  ShowJob(hero ? hero->CurrentJob() : nullptr);
  if (!hero) return;
  // This keeps the window right while it is open, for instance when a job ends after the retire
  // button was used. The callback holds a handle and skips a window that no longer exists.
  core::ObservableTriggerExtensions::UntilPurge(hero->CurrentJobChanged(), *this).Subscribe([self](const core::EntityPtr& job) {
    if (const auto window = self.Get()) window->ShowJob(job);
  });
}

// A null entity, or one that yields no Job, counts as having no job; exactly one of the two texts
// is then active.
void FinanceTitleWindow::ShowJob(const core::EntityPtr& jobEntity) {
  const auto job = jobEntity ? core::EntityBindingsUtility::MainController<Job>(*jobEntity) : nullptr;
  const auto vacancy = job ? job->GetVacancy() : nullptr;
  ShowObject(job_noJobText, !job);
  ShowObject(job_currentText, job != nullptr);
  if (job) {
    if (const auto label = job_currentText.Get()) {
      const auto keys = App::Keys();
      // Gives two lines, such as "Clerk: 500" and "Expenses: 120", where a job without a reserve
      // shows "-" as its cost. Without a job the old text stays in the label, which is hidden by
      // then.
      label->SetText(job->Name() + ": " + (vacancy ? vacancy->SalaryText(false) : std::string()) + "\n" +
                     (keys ? keys->Expanses() : std::string()) + ": " + (job->Reserve() ? job->Reserve()->CostText() : std::string("-")));
    }
  }
  if (const auto button = job_currentJobButton.Get()) button->SetInteractable(job != nullptr);
  const auto settings = GameplaySettings::Current();
  const auto hero = Game::Hero();
  // This depends on the hero's age and not on the job, so an employed hero can still browse
  // vacancies. Missing settings or a missing hero disable it. It is worked out again only on a
  // show or a job change.
  if (const auto button = job_findListButton.Get()) button->SetInteractable(settings && hero && settings->IsJobAge(hero->Age()));
}

void FinanceTitleWindow::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("job_currentText", job_currentText);
  visitor.Field("job_noJobText", job_noJobText);
  visitor.Field("job_currentJobButton", job_currentJobButton);
  visitor.Field("job_findListButton", job_findListButton);
}

void FinanceTitleWindow::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("job_currentText", job_currentText);
  visitor.Required("job_noJobText", job_noJobText);
  visitor.Required("job_currentJobButton", job_currentJobButton);
  visitor.Required("job_findListButton", job_findListButton);
}

}  // namespace project
