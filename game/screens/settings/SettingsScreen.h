#pragma once

#include <memory>

#include "framework/ui/screens/GenericUIScreen.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// The settings as a screen of their own, with the panel's two ways out of the game; nothing in the
// game opens it yet. Designer fields: "toStartMenuButton", "quitGameButton" (paths), "closeButton".
class SettingsScreen final : public core::GenericUIScreen {
 public:
  SettingsScreen() = default;
  SettingsScreen(const SettingsScreen& other)
      : core::GenericUIScreen(other), toStartMenuButton(other.toStartMenuButton), quitGameButton(other.quitGameButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SettingsScreen>(*this); }

  platform::SceneReference<platform::Button> toStartMenuButton;
  platform::SceneReference<platform::Button> quitGameButton;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::Settings; }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnScreenCreated() override;
  void ShowSelf(const core::UiContext&, core::TransitionMode) override {}
  void HideSelf(core::TransitionMode) override {}
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  ButtonListener toStartMenuListener;
  ButtonListener quitGameListener;
};

}  // namespace project
