/*
 * Wires the two menu buttons to the game cycle while the screen shows and unhooks them when it
 * hides. Each press looks up the cycle controller afresh, and loading looks up the save afresh
 * too, so the screen holds neither between presses.
 */
#include "game/screens/menu/StartMenuScreen.h"

#include "framework/services/saves/ISaveMeta.h"
#include "game/spine/App.h"
#include "game/spine/cycle/IGameCycleController.h"
#include "game/spine/saves/AllSavesController.h"

namespace project {

namespace {

core::SaveMetaPtr ContinueSave() {
  const auto saves = App::GetAllSavesController();
  return saves ? saves->ContinueSave() : nullptr;
}

}  // namespace

void StartMenuScreen::OnShow(const core::UiContext&, core::TransitionMode) {
  newGameListener.Set(newGameButton.Get(), [] {
    if (const auto cycle = App::GameCycleController()) cycle->NewGame();
  });
  loadGameListener.Set(loadGameButton.Get(), [] {
    if (const auto cycle = App::GameCycleController()) cycle->HotLoadGame(ContinueSave());
  });
  // Judged once per showing: a save that comes or goes later leaves the button as it is.
  if (const auto button = loadGameButton.Get()) button->SetInteractable(ContinueSave() != nullptr);
}

void StartMenuScreen::OnHide(core::TransitionMode mode) {
  core::UIElement::OnHide(mode);
  newGameListener.Clear();
  loadGameListener.Clear();
}

void StartMenuScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("newGameButton", newGameButton);
  visitor.Field("loadGameButton", loadGameButton);
}

}  // namespace project
