#pragma once

#include <memory>

#include "framework/ui/elements/UiElementsRoot.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// The settings during a game, the notification stack's panel of its Settings entry: it closes, goes
// back to the start menu after the automatic save, or quits. Its child elements are the platform's
// sign-in panels, shown with it only when the platform's game services are there (on the desktop,
// when a cloud folder was given); otherwise they stay hidden.
// Designer fields: "closeButton", "toStartMenuButton", "quitGameButton" (paths), "uiElements".
class SettingsPanel final : public core::UiElementsRoot {
 public:
  SettingsPanel() = default;
  SettingsPanel(const SettingsPanel& other)
      : core::UiElementsRoot(other),
        closeButton(other.closeButton),
        toStartMenuButton(other.toStartMenuButton),
        quitGameButton(other.quitGameButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SettingsPanel>(*this); }

  platform::SceneReference<platform::Button> closeButton;
  platform::SceneReference<platform::Button> toStartMenuButton;
  platform::SceneReference<platform::Button> quitGameButton;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void ShowSelf(const core::UiContext&, core::TransitionMode) override { Prepare(); }
  void ShowChildren(const core::UiContext& context, core::TransitionMode mode) override;
  void HideSelf(core::TransitionMode) override {}
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  // The buttons' actions, once: the stack hides its panels as it is made, so the panel may first run
  // when it is first shown.
  void Prepare();

  bool prepared = false;
  ButtonListener closeListener;
  ButtonListener toStartMenuListener;
  ButtonListener quitGameListener;
};

}  // namespace project
