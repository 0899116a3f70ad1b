#pragma once

#include <memory>
#include <vector>

#include "framework/ui/elements/UIElementOf.h"
#include "framework/ui/elements/UiElementsGroup.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/screens/ButtonListener.h"
#include "game/screens/events/GameEffectResultsGroup.h"
#include "game/screens/events/OutcomeInfo.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/IDisposable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace platform {
class Picture;
}

namespace project {

// The panel of a game event waiting for the player: its picture, name and description, the results of
// its effects grouped by the character they concern (the hero's first), and one button per outcome its
// target is offered, pressable when the target may take it. An event without outcomes, or one whose
// outcomes none is offered to its target, shows the finish button instead, which answers it with no
// outcome. Answering is all the panel does to the model; the event manager then takes its entry off the
// stack. The outcomes lie over the scrolled content, which keeps room for them at its bottom.
// Designer fields: "picture", "nameText", "headerGO", "descriptionText", "gameEffectsGroupsGroup",
// "outcomesGroup", "finishWithoutOutcomeButton", "scrollRect", "contentVLGroup" (paths).
class GameEventPanel final : public core::UIElementOf<GameEventInstance>, public platform::ITemplateReferences {
 public:
  GameEventPanel() = default;
  // The references; no instance.
  GameEventPanel(const GameEventPanel& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<GameEventPanel>(*this); }

  platform::SceneReference<platform::Image> picture;
  platform::SceneReference<platform::Text> nameText;
  platform::SceneReference<platform::SceneObject> headerGO;
  platform::SceneReference<platform::Text> descriptionText;
  platform::SceneReference<core::UiElementsGroup> gameEffectsGroupsGroup;
  platform::SceneReference<core::UiElementsGroup> outcomesGroup;
  platform::SceneReference<platform::Button> finishWithoutOutcomeButton;
  platform::SceneReference<platform::ScrollRect> scrollRect;
  platform::SceneReference<platform::VerticalLayoutGroup> contentVLGroup;

  std::shared_ptr<GameEventInstance> CurrentGe() const { return currentGE.lock(); }
  void ResetScrollRectPosition();

  // The results in groups by the character they concern, in the order the characters first appear,
  // the hero's group first. A result about anything but a living character (an item, a job), and every
  // result of the sex-with effect, belongs to the hero's group.
  static std::vector<std::shared_ptr<GameEffectResultsGroup>> GroupByCharacter(
      const std::vector<std::shared_ptr<GameEffectResult>>& results, const core::EntityId& heroId);

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<GameEventInstance> instance) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  // The finish button's action and the template's picture, once.
  void Prepare();
  void ShowOutcomes(const std::shared_ptr<GameEventInstance>& instance);
  void KeepRoomForOutcomes();

  bool prepared = false;
  std::weak_ptr<GameEventInstance> currentGE;
  // What the groups and buttons are shown with, which their contexts hold only weakly.
  std::vector<std::shared_ptr<GameEffectResultsGroup>> effectGroups;
  std::vector<std::shared_ptr<OutcomeInfo>> outcomeInfos;
  std::shared_ptr<const platform::Picture> templatePicture;
  ButtonListener finishListener;
  platform::Disposable roomForOutcomes;
};

}  // namespace project
