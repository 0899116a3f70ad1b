#pragma once

#include <memory>

#include "framework/ui/elements/UiElementsRoot.h"
#include "game/screens/results/ResultsScreenType.h"
#include "game/screens/results/ResultsTitlePanel.h"
#include "game/screens/results/StatisticsListPanel.h"
#include "platform/engine/objects/SceneReference.h"

namespace project {

// The end of a life: the title panel with the whole story of the hero's life and the button that
// finishes the game, or the statistics panel; one of the two shows at a time.
// Designer fields: "titlePanel", "statisticsListPanel" (paths).
class ResultsScreen final : public core::UiElementsRoot {
 public:
  ResultsScreen() = default;
  ResultsScreen(const ResultsScreen& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ResultsScreen>(*this); }

  platform::SceneReference<ResultsTitlePanel> titlePanel;
  platform::SceneReference<StatisticsListPanel> statisticsListPanel;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::Results; }

  // The results screen the object belongs to: the nearest one on it or above it.
  static std::shared_ptr<ResultsScreen> Of(const platform::SceneObject& object);

  // The statistics panel for StatisticsList, else the title panel (a value other than Title is logged).
  void ShowPanel(ResultsScreenType type, const core::UiContext& context);

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  // Both panels and the screen start hidden.
  void OnCreated() override;
  void ShowSelf(const core::UiContext& context, core::TransitionMode mode) override;
  void HideSelf(core::TransitionMode) override {}
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
