/*
 * Keeps one of three windows open at a time and supplies the labels their texts use. ShowSelf
 * reports the opening and goes to the title window; after that the windows find this screen
 * through Of and call ShowPanel to move between them.
 */
#include "game/screens/finance/FinanceScreen.h"

#include "framework/ui/screens/UiManager.h"
#include "framework/ui/screens/UiOpenedEvent.h"
#include "platform/core/Log.h"

namespace project {

namespace {

constexpr core::TransitionMode OpenOrClose = core::TransitionMode::OpenOrClose;

// A window whose reference finds nothing is skipped, so the other two still switch. The object
// reaches only the window being shown.
template <class Window>
void Switch(const platform::SceneReference<Window>& window, bool show, const core::UiContext& object) {
  const auto element = window.Get();
  if (!element) return;
  if (show)
    element->Show(object, OpenOrClose);
  else
    element->Hide(OpenOrClose);
}

}  // namespace

// Lists every designer field by hand, so a field added to the class must be added here too, or
// clones lose it.
FinanceScreen::FinanceScreen(const FinanceScreen& other)
    : core::UiElementsRoot(other),
      titleWindow(other.titleWindow),
      jobWindow(other.jobWindow),
      jobListPanel(other.jobListPanel),
      companyLabel(other.companyLabel),
      jobLabel(other.jobLabel),
      salaryLabel(other.salaryLabel),
      skillsLabel(other.skillsLabel),
      tenureLabel(other.tenureLabel),
      requiredTenureLabel(other.requiredTenureLabel) {}

std::shared_ptr<FinanceScreen> FinanceScreen::Get() {
  const auto manager = core::UiManager::Instance();
  return manager ? manager->GetInstance<FinanceScreen>(core::UiElementType::Finance) : nullptr;
}

// Checks the object itself, then climbs parent by parent and stops at the nearest screen. From a
// window placed directly under the screen it takes one step; at the top of the tree it ends with
// null.
std::shared_ptr<FinanceScreen> FinanceScreen::Of(const platform::SceneObject& object) {
  auto screen = object.GetComponent<FinanceScreen>();
  for (auto parent = object.Parent(); !screen && parent; parent = parent->Parent()) screen = parent->GetComponent<FinanceScreen>();
  return screen;
}

// The list and job cases return by themselves, while Title and the logged default both leave the
// switch and share the three calls at the end. With JobCurrent, the title and list are hidden and
// the job window is shown.
void FinanceScreen::ShowPanel(FinanceWindowType type, const core::UiContext& object) {
  switch (type) {
    case FinanceWindowType::JobFindList:
      Switch(titleWindow, false, object);
      Switch(jobWindow, false, object);
      Switch(jobListPanel, true, object);
      return;
    case FinanceWindowType::JobCurrent:
      Switch(titleWindow, false, object);
      Switch(jobWindow, true, object);
      Switch(jobListPanel, false, object);
      return;
    case FinanceWindowType::Title:
      break;
    default:
      platform::Log::Error("Something went wrong");
      break;
  }
  Switch(titleWindow, true, object);
  Switch(jobWindow, false, object);
  Switch(jobListPanel, false, object);
}

void FinanceScreen::ShowSelf(const core::UiContext&, core::TransitionMode) {
  // Logged here and not in ShowPanel, so moving between the windows does not count as another
  // opening.
  core::UiOpenedEvent(AnalyticsName).AutoLog();
  ShowPanel(FinanceWindowType::Title);
}

// The order is part of the contract stated in the header.
std::vector<core::LocalizationKeyValuePair> FinanceScreen::LocalizationKeyValue() const {
  return {companyLabel.LocalizationKeyValue(), jobLabel.LocalizationKeyValue(),    salaryLabel.LocalizationKeyValue(),
          skillsLabel.LocalizationKeyValue(),  tenureLabel.LocalizationKeyValue(), requiredTenureLabel.LocalizationKeyValue()};
}

void FinanceScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsRoot::VisitJsonFields(visitor);
  visitor.Field("titleWindow", titleWindow);
  visitor.Field("jobWindow", jobWindow);
  visitor.Field("jobListPanel", jobListPanel);
  visitor.Field("companyLabel", companyLabel);
  visitor.Field("jobLabel", jobLabel);
  visitor.Field("salaryLabel", salaryLabel);
  visitor.Field("skillsLabel", skillsLabel);
  visitor.Field("tenureLabel", tenureLabel);
  visitor.Field("requiredTenureLabel", requiredTenureLabel);
}

// Only the three windows are scene references; the labels are localizable texts and appear just in
// VisitJsonFields.
void FinanceScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsRoot::VisitReferences(visitor);
  visitor.Required("titleWindow", titleWindow);
  visitor.Required("jobWindow", jobWindow);
  visitor.Required("jobListPanel", jobListPanel);
}

}  // namespace project
