/*
 * Binds three buttons once and decides whether the child panels may show. Each button first closes
 * the settings through the notification stack, and two of them then leave the game through
 * LeaveGame.
 */
#include "game/screens/settings/SettingsPanel.h"

#include "game/screens/notifications/NotificationsScreen.h"
#include "game/screens/settings/LeaveGame.h"
#include "game/spine/App.h"

namespace project {

namespace {

// Takes the Settings entry off the stack instead of hiding the panel directly, so the stack's
// entries and what is on view stay in step.
void CloseSettings() {
  if (const auto stack = NotificationsScreen::Get()) stack->RemoveNotification(nullptr, NotificationType::Settings);
}

}  // namespace

void SettingsPanel::OnCreated() {
  core::UiElementsRoot::OnCreated();
  Prepare();
}

void SettingsPanel::Prepare() {
  if (prepared) return;
  prepared = true;
  closeListener.Set(closeButton.Get(), [] { CloseSettings(); });
  toStartMenuListener.Set(toStartMenuButton.Get(), [] {
    CloseSettings();
    LeaveGame::ToStartMenu();
  });
  quitGameListener.Set(quitGameButton.Get(), [] {
    CloseSettings();
    LeaveGame::Quit();
  });
}

// The services are asked for at each showing, so the children follow whether they exist at that
// moment; otherwise the children are actively hidden, not just left alone.
void SettingsPanel::ShowChildren(const core::UiContext& context, core::TransitionMode mode) {
  if (App::AndroidPlayGamesServices())
    core::UiElementsRoot::ShowChildren(context, mode);
  else
    HideChildren(mode);
}

void SettingsPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsRoot::VisitJsonFields(visitor);
  visitor.Field("closeButton", closeButton);
  visitor.Field("toStartMenuButton", toStartMenuButton);
  visitor.Field("quitGameButton", quitGameButton);
}

void SettingsPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsRoot::VisitReferences(visitor);
  visitor.Required("closeButton", closeButton);
  visitor.Required("toStartMenuButton", toStartMenuButton);
  visitor.Required("quitGameButton", quitGameButton);
}

}  // namespace project
