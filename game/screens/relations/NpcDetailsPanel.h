#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/ui/elements/UIElementOf.h"
#include "game/life/creatures/Npc.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace core {
class FloatStat;
}

namespace project {

class GameplaySettings;

// The details of one character: avatar, full name, a block of race, gender, relation and age, a block
// of body type, orientation ("?" below its age), hobbies ("-" below theirs) and, from job age, work
// place, position and skills; and live bars of health, happiness and attraction, and of friendship and
// romance when the character has them. Its interactions button opens the character's interactions
// above it; its close button takes its entry off the stack. A bar whose bound is 0 fills nothing.
// Designer fields (paths): "icon", "headerText", "description1Text", "description2Text", "healthText",
// "healthPB", "happinessText", "happinessPB", "attractionText", "attractionPB", "friendshipGroup",
// "friendshipText", "friendshipPB", "romanceGroup", "romanceText", "romancePB", "closeButton",
// "interactionsButton".
class NpcDetailsPanel final : public core::UIElementOf<Npc>, public platform::ITemplateReferences {
 public:
  NpcDetailsPanel() = default;
  // The references; no character.
  NpcDetailsPanel(const NpcDetailsPanel& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<NpcDetailsPanel>(*this); }

  platform::SceneReference<platform::Image> icon;
  platform::SceneReference<platform::Text> headerText;
  platform::SceneReference<platform::Text> description1Text;
  platform::SceneReference<platform::Text> description2Text;
  platform::SceneReference<platform::Text> healthText;
  platform::SceneReference<platform::Image> healthPB;
  platform::SceneReference<platform::Text> happinessText;
  platform::SceneReference<platform::Image> happinessPB;
  platform::SceneReference<platform::Text> attractionText;
  platform::SceneReference<platform::Image> attractionPB;
  platform::SceneReference<platform::SceneObject> friendshipGroup;
  platform::SceneReference<platform::Text> friendshipText;
  platform::SceneReference<platform::Image> friendshipPB;
  platform::SceneReference<platform::SceneObject> romanceGroup;
  platform::SceneReference<platform::Text> romanceText;
  platform::SceneReference<platform::Image> romancePB;
  platform::SceneReference<platform::Button> closeButton;
  platform::SceneReference<platform::Button> interactionsButton;

  // The character of the last show, while it lives; kept over a hide.
  std::shared_ptr<Npc> GetNpc() const { return npc.lock(); }

  // The two description blocks of a character; the age gates of the settings take its own age (none:
  // every gate closed).
  static std::string Description1(const Npc& character);
  static std::string Description2(const Npc& character, const GameplaySettings* settings);

  // Takes the panel's entry off the stack and forgets the character.
  void RemoveNotification();

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<Npc> character) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  // The buttons' actions, once: the stack hides its panels before their creation hook can run.
  void Prepare();
  void OpenInteractions();
  // The stat's changes, starting with its present value, until the next show or hide.
  template <class Stat>
  void Follow(Npc& character, std::function<void(const core::FloatStat&)> refresh);
  void FollowBars(Npc& character);

  bool prepared = false;
  std::weak_ptr<Npc> npc;
  ButtonListener closeListener;
  ButtonListener interactionsListener;
};

}  // namespace project
