/*
 * Keeps two panels in step, so that showing one hides the other. ShowSelf goes to the title page,
 * and the panels' own buttons find their way back here through Of and then call ShowPanel to turn
 * the page. Both panels are looked up afresh on each switch, and one that does not resolve is
 * skipped while the other still switches.
 */
#include "game/screens/results/ResultsScreen.h"

#include "game/screens/results/ResultsTitlePanel.h"
#include "game/screens/results/StatisticsListPanel.h"
#include "platform/core/Log.h"
#include "platform/engine/objects/SceneObject.h"

namespace project {

namespace {

constexpr core::TransitionMode OpenOrClose = core::TransitionMode::OpenOrClose;

}  // namespace

ResultsScreen::ResultsScreen(const ResultsScreen& other)
    : core::UiElementsRoot(other), titlePanel(other.titlePanel), statisticsListPanel(other.statisticsListPanel) {}

// Climbs by calling itself on the parent, starting with the object itself. Past the topmost object
// it gives null, which the panels' button handlers check before they use the screen.
std::shared_ptr<ResultsScreen> ResultsScreen::Of(const platform::SceneObject& object) {
  if (auto screen = object.GetComponent<ResultsScreen>()) return screen;
  const auto parent = object.Parent();
  return parent ? Of(*parent) : nullptr;
}

void ResultsScreen::OnCreated() {
  core::UiElementsRoot::OnCreated();
  if (const auto panel = titlePanel.Get()) panel->Hide(OpenOrClose);
  if (const auto panel = statisticsListPanel.Get()) panel->Hide(OpenOrClose);
  // The profile reads the screen during a life too; made so, it must not lie under the game unasked.
  Hide(OpenOrClose);
}

// Neither the caller's context nor its mode is passed on: the title panel gets an empty context
// and OpenOrClose.
void ResultsScreen::ShowSelf(const core::UiContext&, core::TransitionMode) { ShowPanel(ResultsScreenType::Title, {}); }

void ResultsScreen::ShowPanel(ResultsScreenType type, const core::UiContext& context) {
  const auto title = titlePanel.Get();
  const auto statistics = statisticsListPanel.Get();
  if (type == ResultsScreenType::StatisticsList) {
    if (title) title->Hide(OpenOrClose);
    if (statistics) statistics->Show(context, OpenOrClose);
    return;
  }
  // There is no return after the log, so an unknown value such as 2 still ends with the title
  // shown and the statistics hidden.
  if (type != ResultsScreenType::Title) platform::Log::Error("Something went wrong");
  if (title) title->Show(context, OpenOrClose);
  if (statistics) statistics->Hide(OpenOrClose);
}

void ResultsScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsRoot::VisitJsonFields(visitor);
  visitor.Field("titlePanel", titlePanel);
  visitor.Field("statisticsListPanel", statisticsListPanel);
}

void ResultsScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsRoot::VisitReferences(visitor);
  visitor.Required("titlePanel", titlePanel);
  visitor.Required("statisticsListPanel", statisticsListPanel);
}

}  // namespace project
