#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace project {

// The story of the life that ended, from its first line, over the two bottom buttons: finishing the
// game deletes the automatic save, rescans the saves and goes back to the start menu without saving,
// so the finished life cannot be continued; the statistics button opens the results' other panel.
// Designer fields: "finishGameButton", "statisticsButton", "storyLogText", "storyScrollRect" (paths).
class ResultsTitlePanel final : public core::UIElement, public platform::ITemplateReferences {
 public:
  ResultsTitlePanel() = default;
  ResultsTitlePanel(const ResultsTitlePanel& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ResultsTitlePanel>(*this); }

  platform::SceneReference<platform::Button> finishGameButton;
  platform::SceneReference<platform::Button> statisticsButton;
  platform::SceneReference<platform::Text> storyLogText;
  platform::SceneReference<platform::ScrollRect> storyScrollRect;

  // Both buttons together; the hero's detailed profile hides them while it lies over the results.
  void ShowBottomButtons();
  void HideBottomButtons();

  // The deletion and the rescan run to their end before the exit starts.
  static void FinishGame();

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  // The buttons' actions, once: the screen hides its panels as it is made, so a panel may first run
  // when it is first shown.
  void Prepare();
  void SetBottomButtonsActive(bool active);

  bool prepared = false;
  ButtonListener finishListener;
  ButtonListener statisticsListener;
};

}  // namespace project
