/*
 * Answers from the screen manager and the game check and stores nothing, so triggers and steps can
 * poll it.
 */
#include "framework/ui/scenarios/GameScreens.h"

#include "framework/services/session/CheckInGame.h"
#include "framework/ui/screens/UiManager.h"

namespace core {

bool GameScreens::AnyGeneralScreenShowing() {
  const auto manager = UiManager::Instance();
  // With no manager, no screen counts as showing.
  return manager && manager->WhatIsShowingFrom(UiElementType::GeneralGameScreens) != UiElementType::None;
}

bool GameScreens::InGameView() { return CheckInGame::Check() && !AnyGeneralScreenShowing(); }

}  // namespace core
