/*
 * Fills the story text each time the panel is shown and binds two buttons once, guarded by a flag.
 * The statistics button does not touch the other panel itself: it looks up the screen above this
 * panel and lets it switch. Finishing the game uses nothing of the panel, so it is static and
 * works through the save states and the game cycle.
 */
#include "game/screens/results/ResultsTitlePanel.h"

#include "framework/services/statemachine/SequenceSSM.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/GameManagers.h"
#include "game/screens/results/ResultsScreen.h"
#include "game/spine/App.h"
#include "game/spine/cycle/IGameCycleController.h"
#include "game/spine/saves/DeleteAutoSaveState.h"
#include "game/spine/saves/RefreshSavesState.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace project {

// Leaves out the prepared flag and the listeners, so a clone starts unprepared and binds its own
// buttons instead of sharing the source's.
ResultsTitlePanel::ResultsTitlePanel(const ResultsTitlePanel& other)
    : core::UIElement(other),
      platform::ITemplateReferences(other),
      finishGameButton(other.finishGameButton),
      statisticsButton(other.statisticsButton),
      storyLogText(other.storyLogText),
      storyScrollRect(other.storyScrollRect) {}

void ResultsTitlePanel::OnCreated() {
  core::UIElement::OnCreated();
  Prepare();
}

void ResultsTitlePanel::Prepare() {
  if (prepared) return;
  prepared = true;
  finishListener.Set(finishGameButton.Get(), [] { FinishGame(); });
  // The listener is a member of this panel, so its action holds a handle and asks for the panel at
  // the click; a shared pointer captured here would let the panel keep itself alive.
  // shared_from_this also needs a shared owner, so this cannot move into a constructor.
  const platform::ObjectHandle<ResultsTitlePanel> self(std::static_pointer_cast<ResultsTitlePanel>(shared_from_this()));
  statisticsListener.Set(statisticsButton.Get(), [self] {
    const auto panel = self.Get();
    const auto object = panel ? panel->GetSceneObject() : nullptr;
    if (const auto screen = object ? ResultsScreen::Of(*object) : nullptr) screen->ShowPanel(ResultsScreenType::StatisticsList, {});
  });
}

void ResultsTitlePanel::FinishGame() {
  // The order matters: the rescan comes after the deletion so that it no longer finds the deleted
  // save.
  core::SequenceSSM::CreateAndRun({std::make_shared<DeleteAutoSaveState>(), std::make_shared<RefreshSavesState>()});
  if (const auto cycle = App::GameCycleController()) cycle->ExitToMainMenu();
}

void ResultsTitlePanel::OnShow(const core::UiContext&, core::TransitionMode) {
  Prepare();
  const auto events = GameManagers::Find<GameEventsManager>();
  // Without an events manager the text is emptied, so no earlier story or template text stays on
  // view.
  if (const auto label = storyLogText.Get()) label->SetText(events ? events->GetStoryLog() : std::string());
  if (const auto scroll = storyScrollRect.Get()) {
    // Laid out first, so the top is the top of the whole story.
    if (const auto rect = scroll->GetSceneObject()->GetComponent<platform::RectTransform>())
      platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    // 1 is the top end of the normalized range; it is set at each showing, so an earlier scroll
    // position does not carry over.
    scroll->SetVerticalNormalizedPosition(1);
  }
}

void ResultsTitlePanel::ShowBottomButtons() { SetBottomButtonsActive(true); }

void ResultsTitlePanel::HideBottomButtons() { SetBottomButtonsActive(false); }

// Switches the buttons' whole scene objects. A reference that does not resolve is skipped and the
// other button is still switched.
void ResultsTitlePanel::SetBottomButtonsActive(bool active) {
  for (const auto& reference : {finishGameButton, statisticsButton})
    if (const auto button = reference.Get()) button->GetSceneObject()->SetActive(active);
}

void ResultsTitlePanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("finishGameButton", finishGameButton);
  visitor.Field("statisticsButton", statisticsButton);
  visitor.Field("storyLogText", storyLogText);
  visitor.Field("storyScrollRect", storyScrollRect);
}

void ResultsTitlePanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("finishGameButton", finishGameButton);
  visitor.Required("statisticsButton", statisticsButton);
  visitor.Required("storyLogText", storyLogText);
  visitor.Required("storyScrollRect", storyScrollRect);
}

}  // namespace project
