/*
 * Reports the opening of the tab and then passes control to the title panel. ShowSelf goes through
 * ShowPanel, so the panel is shown in one place whoever asks.
 */
#include "game/screens/education/EducationScreen.h"

#include <string>

#include "framework/ui/screens/UiOpenedEvent.h"
#include "platform/core/Log.h"

namespace project {

void EducationScreen::ShowSelf(const core::UiContext&, core::TransitionMode) {
  core::UiOpenedEvent(std::string(AnalyticsName)).AutoLog();
  // The empty context is enough, as the title panel's OnShow ignores the one it gets.
  ShowPanel(EducationPanelType::Title, {});
}

void EducationScreen::ShowPanel(EducationPanelType type, const core::UiContext& argument) {
  // There is no return after the log, so an unexpected type still ends with a usable tab.
  if (type != EducationPanelType::Title) platform::Log::Error("Something went wrong");
  if (const auto panel = titlePanel.Get()) panel->Show(argument, core::TransitionMode::OpenOrClose);
}

void EducationScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsRoot::VisitReferences(visitor);
  visitor.Required("titlePanel", titlePanel);
}

void EducationScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsRoot::VisitJsonFields(visitor);
  visitor.Field("titlePanel", titlePanel);
}

}  // namespace project
