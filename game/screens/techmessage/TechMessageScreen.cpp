/*
 * Shows one of three technical messages, chosen by the number in the UI context, with the button
 * that fits it. OnShow resets what an earlier showing left, then either sets up the retry or
 * passes the message to ShowStoreButton. Both buttons act through ButtonListener members, and the
 * retry one is cleared on hiding.
 */
#include "game/screens/techmessage/TechMessageScreen.h"

#include <string>

#include "framework/services/input/InputController.h"
#include "framework/ui/screens/UiManager.h"
#include "game/spine/App.h"
#include "game/spine/cycle/IGameCycleController.h"
#include "game/spine/startup/AppConfig.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"

namespace project {

namespace {

// Accepts a null button or one without an object, and then does nothing.
void SetButtonShown(const std::shared_ptr<platform::Button>& button, bool shown) {
  if (const auto object = button ? button->GetSceneObject() : nullptr) object->SetActive(shown);
}

}  // namespace

TechScreenMode TechMessageScreen::ModeOf(const core::UiContext& context) {
  const auto number = context.Int();
  // A context without a number and a number that matches no mode both end in the log and the
  // fallback; the log text tells them apart.
  if (const auto mode = number ? TechScreenModeOf(*number) : std::nullopt) return *mode;
  platform::Log::Error("The technical message has no mode " + (number ? std::to_string(*number) : std::string("in its context")) +
                       ": it shows the no-internet message");
  return TechScreenMode::NoInternet;
}

void TechMessageScreen::OnShow(const core::UiContext& context, core::TransitionMode) {
  // The screen may have last shown another mode, so the store button and the old retry action go
  // first; the chosen case then turns on what it needs.
  SetButtonShown(openMarketButton.Get(), false);
  retryListener.Clear();
  if (const auto input = App::InputController()) input->SwitchToRegular();
  // May be null; the buttons are still set up without a label.
  const auto label = text.Get();
  switch (ModeOf(context)) {
    case TechScreenMode::NoInternet: {
      if (label) label->SetText(noInternet.Localize());
      SetButtonShown(retryButton.Get(), true);
      const platform::ObjectHandle<TechMessageScreen> self(std::static_pointer_cast<TechMessageScreen>(shared_from_this()));
      retryListener.Set(retryButton.Get(), [self] {
        // A click after the screen is gone neither hides anything nor continues the game.
        if (!self.Get()) return;
        // Hidden before Continue, so that if continuing brings this message up again, the hide
        // does not close it.
        core::UiManager::Current().HideUiElements(core::UiElementType::TechMessage, core::TransitionMode::OpenOrClose);
        if (const auto cycle = App::GameCycleController()) cycle->Continue();
      });
      return;
    }
    case TechScreenMode::IncompatibleSave: return ShowStoreButton(updateApp);
    case TechScreenMode::ObsoleteVersion: return ShowStoreButton(earlyAccessOver);
  }
}

// Shared by the two modes that a retry cannot help: it swaps the retry button for the store button
// under the given message.
void TechMessageScreen::ShowStoreButton(const core::LocalizableText& message) {
  if (const auto label = text.Get()) label->SetText(message.Localize());
  SetButtonShown(retryButton.Get(), false);
  SetButtonShown(openMarketButton.Get(), true);
  marketListener.Set(openMarketButton.Get(), [] {
    // The config is looked up at the click, not when the message is shown, so the address is the
    // current one.
    const auto config = App::GetAppConfig();
    if (!config) return platform::Log::Error("No store page to open: the application has no AppConfig");
    platform::Engine::Current().Application().OpenUrl(config->StoreURL());
  });
}

void TechMessageScreen::OnHide(core::TransitionMode mode) {
  core::UIElement::OnHide(mode);
  retryListener.Clear();
}

void TechMessageScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("noInternet", noInternet);
  visitor.Field("updateApp", updateApp);
  visitor.Field("earlyAccessOver", earlyAccessOver);
  visitor.Field("text", text);
  visitor.Field("retryButton", retryButton);
  visitor.Field("openMarketButton", openMarketButton);
}

}  // namespace project
