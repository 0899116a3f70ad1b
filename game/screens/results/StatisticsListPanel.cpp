#include "game/screens/results/StatisticsListPanel.h"

#include "game/screens/results/ResultsScreen.h"
#include "platform/engine/objects/SceneObject.h"

namespace project {

void StatisticsListPanel::OnCreated() {
  core::UIElement::OnCreated();
  Prepare();
}

void StatisticsListPanel::OnShow(const core::UiContext&, core::TransitionMode) { Prepare(); }

void StatisticsListPanel::Prepare() {
  // The screen hides its panels as it is made, so the panel may first run when it is first shown.
  if (prepared) return;
  prepared = true;
  const platform::ObjectHandle<StatisticsListPanel> self(std::static_pointer_cast<StatisticsListPanel>(shared_from_this()));
  backListener.Set(backButton.Get(), [self] {
    const auto panel = self.Get();
    const auto object = panel ? panel->GetSceneObject() : nullptr;
    if (const auto screen = object ? ResultsScreen::Of(*object) : nullptr) screen->ShowPanel(ResultsScreenType::Title, {});
  });
}

void StatisticsListPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("backButton", backButton);
}

}  // namespace project
