#pragma once

#include <memory>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "framework/ui/elements/UIElementOf.h"
#include "framework/ui/elements/UiElementsGroup.h"
#include "game/screens/ButtonListener.h"
#include "game/screens/interactions/GameEventAndTargetInfo.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

class Courses;
class Item;
class Npc;

// The panel of the interactions a character, an owned item or the courses offer: one card per event
// the player may start by hand, showable now, each pressable while acceptable. An event started from
// it shows above it; when that event is answered the panel is on top again and lists its events anew,
// so what the event changed shows. It closes by its close button, or when its target goes: the stack
// watches an entity's destruction, and a character's death takes the entry off as well.
// Designer fields: "headerText", "acceptableGameEventsGroup", "closeButton" (paths), "npcHeaderPostfix",
// "itemHeaderPostfix" (texts).
class InteractionsPanel final : public core::UIElementOf<core::MainController>,
                                public core::ILocalizationKeysSource,
                                public platform::ITemplateReferences {
 public:
  InteractionsPanel() = default;
  // The references and texts; no target.
  InteractionsPanel(const InteractionsPanel& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<InteractionsPanel>(*this); }

  platform::SceneReference<platform::Text> headerText;
  platform::SceneReference<core::UiElementsGroup> acceptableGameEventsGroup;
  platform::SceneReference<platform::Button> closeButton;
  core::LocalizableText npcHeaderPostfix;
  core::LocalizableText itemHeaderPostfix;

  // The target of the last show, while it lives; kept over a hide.
  std::shared_ptr<core::MainController> CurrentObj() const { return currentObj.lock(); }
  // The offers of the last show, in card order.
  const std::vector<std::shared_ptr<GameEventAndTargetInfo>>& Offers() const { return offers; }

  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override;
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<core::MainController> target) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  // The close button's action, once: the stack hides its panels before their creation hook can run.
  void Prepare();
  void Close();
  bool ListFor(const std::shared_ptr<core::MainController>& target);
  void OfferNpc(const Npc& npc);
  void OfferItem(const Item& item);
  void OfferCourses(const Courses& courses);
  void Offer(const std::shared_ptr<GameEvent>& event, const core::EntityPtr& target, core::TypeAlias context);

  bool prepared = false;
  std::weak_ptr<core::MainController> currentObj;
  // What the cards are shown with, which their contexts hold only weakly.
  std::vector<std::shared_ptr<GameEventAndTargetInfo>> offers;
  ButtonListener closeListener;
};

}  // namespace project
