/*
 * Ties the two buttons to LeaveGame once the screen is created, and hands both button references
 * to the JSON and reference visitors after the base class has visited its own.
 */
#include "game/screens/settings/SettingsScreen.h"

#include "game/screens/settings/LeaveGame.h"

namespace project {

void SettingsScreen::OnScreenCreated() {
  // The actions capture nothing, so neither reads this screen when clicked.
  toStartMenuListener.Set(toStartMenuButton.Get(), [] { LeaveGame::ToStartMenu(); });
  quitGameListener.Set(quitGameButton.Get(), [] { LeaveGame::Quit(); });
}

void SettingsScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::GenericUIScreen::VisitJsonFields(visitor);
  visitor.Field("toStartMenuButton", toStartMenuButton);
  visitor.Field("quitGameButton", quitGameButton);
}

void SettingsScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::GenericUIScreen::VisitReferences(visitor);
  visitor.Required("toStartMenuButton", toStartMenuButton);
  visitor.Required("quitGameButton", quitGameButton);
}

}  // namespace project
