/*
 * Switches the households tab between its title panel and its variants list, so that one is shown
 * as the other is hidden. A row's button in the title panel comes here through Get and ShowPanel,
 * and the household it passes becomes what the list is shown with.
 */
#include "game/screens/households/HouseholdsScreen.h"

#include <string>

#include "framework/ui/screens/UiManager.h"
#include "framework/ui/screens/UiOpenedEvent.h"
#include "platform/core/Log.h"

namespace project {

std::shared_ptr<HouseholdsScreen> HouseholdsScreen::Get() {
  const auto manager = core::UiManager::Instance();
  return manager ? manager->GetInstance<HouseholdsScreen>(core::UiElementType::Households) : nullptr;
}

void HouseholdsScreen::ShowSelf(const core::UiContext&, core::TransitionMode) {
  core::UiOpenedEvent(std::string(AnalyticsName)).AutoLog();
  // The empty argument is enough because the title panel ignores its context and looks the
  // households up itself.
  ShowPanel(HouseholdsPanelType::Title, {});
}

void HouseholdsScreen::ShowPanel(HouseholdsPanelType type, const core::UiContext& argument) {
  constexpr auto mode = core::TransitionMode::OpenOrClose;
  const auto title = titlePanel.Get();
  const auto list = listPanel.Get();
  if (type == HouseholdsPanelType::List) {
    if (title) title->Hide(mode);
    if (list) list->Show(argument, mode);
    return;
  }
  // An unknown type is logged and then handled by the lines below, like Title.
  if (type != HouseholdsPanelType::Title) platform::Log::Error("Something went wrong");
  if (title) title->Show(argument, mode);
  if (list) list->Hide(mode);
}

void HouseholdsScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsRoot::VisitReferences(visitor);
  visitor.Required("titlePanel", titlePanel);
  visitor.Required("listPanel", listPanel);
}

void HouseholdsScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsRoot::VisitJsonFields(visitor);
  visitor.Field("titlePanel", titlePanel);
  visitor.Field("listPanel", listPanel);
}

}  // namespace project
