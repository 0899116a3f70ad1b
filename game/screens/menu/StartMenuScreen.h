#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// The start menu: a new game, or continuing from the first save of the fall-back chain (the preferred
// automatic save, else the backup); the continue button can be pressed only when the list of saves
// had such a save as the menu was shown. Both go to the application's game cycle. Designer fields: "newGameButton", "loadGameButton" (paths).
class StartMenuScreen final : public core::UIElement, public platform::ITemplateReferences {
 public:
  StartMenuScreen() = default;
  StartMenuScreen(const StartMenuScreen& other)
      : core::UIElement(other),
        platform::ITemplateReferences(other),
        newGameButton(other.newGameButton),
        loadGameButton(other.loadGameButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<StartMenuScreen>(*this); }

  platform::SceneReference<platform::Button> newGameButton;
  platform::SceneReference<platform::Button> loadGameButton;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::StartMenu; }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override {
    visitor.Required("newGameButton", newGameButton);
    visitor.Required("loadGameButton", loadGameButton);
  }

 protected:
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  ButtonListener newGameListener;
  ButtonListener loadGameListener;
};

}  // namespace project
