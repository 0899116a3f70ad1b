/*
 * Writes a text about the hero's current job and wires the two buttons, one retiring the hero and
 * both leading back to the title window. OnShow does all of this afresh each time, and the window
 * does not follow job changes while it is open.
 */
#include "game/screens/finance/CurrentJobWindow.h"

#include <fmt/format.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "game/events/jobs/Company.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/Vacancy.h"
#include "game/life/creatures/Hero.h"
#include "game/screens/finance/FinanceScreen.h"
#include "game/spine/Game.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

namespace {

// Looked up on each call and never stored, so a press on retire acts on the job held at that
// moment. It gives null without a hero or a job.
std::shared_ptr<Job> HerosJob() {
  const auto hero = Game::Hero();
  const auto entity = hero ? hero->CurrentJob() : nullptr;
  return entity ? core::EntityBindingsUtility::MainController<Job>(*entity) : nullptr;
}

}  // namespace

// Builds five lines of the form "label: value". A missing company or vacancy leaves its value
// empty but keeps the label, so the number of lines stays the same.
std::string CurrentJobWindow::InfoText(const Job& job, const FinanceScreen& screen) {
  const auto vacancy = job.GetVacancy();
  const auto company = job.GetCompany();
  return screen.CompanyLabel() + ": " + (company ? company->Name() : std::string()) + "\n" + screen.JobLabel() + ": " + job.Name() + "\n" +
         screen.SalaryLabel() + ": " + (vacancy ? vacancy->SalaryText(false) : std::string()) + "\n" + screen.SkillsLabel() + ": " +
         (vacancy ? vacancy->SkillsRequirementsText() : std::string()) + "\n" + fmt::format("{0}: {1}", screen.TenureLabel(), job.Tenure());
}

void CurrentJobWindow::OnShow(const core::UiContext&, core::TransitionMode) {
  const platform::ObjectHandle<CurrentJobWindow> self(std::dynamic_pointer_cast<CurrentJobWindow>(shared_from_this()));
  // Shared by both buttons. The screen is searched from the window's own object at the press, and
  // nothing happens if the window is gone or lies in no finance screen.
  const auto backToTitle = [self] {
    const auto window = self.Get();
    if (const auto screen = window ? FinanceScreen::Of(*window->GetSceneObject()) : nullptr) screen->ShowPanel(FinanceWindowType::Title);
  };
  retireListener.Set(retireButton.Get(), [backToTitle] {
    // Retiring comes before the switch, since the title window reads the hero's job as it opens.
    if (const auto job = HerosJob()) job->Retire(RetireType::Manual);
    backToTitle();
  });
  backListener.Set(backButton.Get(), backToTitle);

  // The buttons are bound above this return, so they work even when the text is missing.
  const auto label = infoText.Get();
  if (!label) return;
  const auto job = HerosJob();
  const auto screen = FinanceScreen::Of(*GetSceneObject());
  label->SetText(job && screen ? InfoText(*job, *screen) : std::string());
}

void CurrentJobWindow::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("infoText", infoText);
  visitor.Field("retireButton", retireButton);
  visitor.Field("backButton", backButton);
}

void CurrentJobWindow::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("infoText", infoText);
  visitor.Required("retireButton", retireButton);
  visitor.Required("backButton", backButton);
}

}  // namespace project
