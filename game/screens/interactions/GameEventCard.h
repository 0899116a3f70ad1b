#pragma once

#include <memory>
#include <string>

#include "framework/ui/elements/UIElementOf.h"
#include "game/screens/ButtonListener.h"
#include "game/screens/interactions/GameEventAndTargetInfo.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One interaction of the interactions panel: the event's name with its price on a line of its own,
// and a button that can be pressed while the event is acceptable for its target. Pressing it reports
// the interaction and queues a new instance of the event about the target; the event manager shows it
// above the panel. The icon is the template's.
// Designer fields: "nameText", "gameEventIcon", "selectGEButton" (paths).
class GameEventCard final : public core::UIElementOf<GameEventAndTargetInfo>, public platform::ITemplateReferences {
 public:
  GameEventCard() = default;
  GameEventCard(const GameEventCard& other)
      : core::UIElementOf<GameEventAndTargetInfo>(other),
        platform::ITemplateReferences(other),
        nameText(other.nameText),
        gameEventIcon(other.gameEventIcon),
        selectGEButton(other.selectGEButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<GameEventCard>(*this); }

  platform::SceneReference<platform::Text> nameText;
  platform::SceneReference<platform::Image> gameEventIcon;
  platform::SceneReference<platform::Button> selectGEButton;

  // The name, and the price under it when there is one.
  static std::string Caption(const std::string& name, const std::string& price);

  std::shared_ptr<GameEventAndTargetInfo> Info() const { return info.lock(); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnShow(std::shared_ptr<GameEventAndTargetInfo> shown) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Select() const;

  // The panel holds the offers it shows.
  std::weak_ptr<GameEventAndTargetInfo> info;
  ButtonListener listener;
};

}  // namespace project
