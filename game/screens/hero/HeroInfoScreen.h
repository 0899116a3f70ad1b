#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "framework/ui/elements/UiElementsRoot.h"
#include "game/life/creatures/Hero.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// The hero's bar, shared by the short bar at the top of the game screens and the profile: avatar,
// name and age, action points, money, health, happiness and mana with their bars, the good and the
// evil karma bar, and the settings button. While shown it follows the running game's hero; every
// subscription ends at the next show or hide. A bar divides by its stat's bound: a bound of 0 fills
// nothing, and every fill stays within 0 and 1.
// Designer fields (paths): "avatar", "nameAndAgeText", "APText", "MoneyText", "healthText",
// "happinessText", "manaText", "healthPB", "happinessPB", "manaPB", "goodKarmaPB", "evilKarmaPB",
// "settingsButton".
class HeroInfoScreen : public core::UiElementsRoot {
 public:
  platform::SceneReference<platform::Image> avatar;
  platform::SceneReference<platform::Text> nameAndAgeText;
  platform::SceneReference<platform::Text> APText;
  platform::SceneReference<platform::Text> MoneyText;
  platform::SceneReference<platform::Text> healthText;
  platform::SceneReference<platform::Text> happinessText;
  platform::SceneReference<platform::Text> manaText;
  platform::SceneReference<platform::Image> healthPB;
  platform::SceneReference<platform::Image> happinessPB;
  platform::SceneReference<platform::Image> manaPB;
  platform::SceneReference<platform::Image> goodKarmaPB;
  platform::SceneReference<platform::Image> evilKarmaPB;
  platform::SceneReference<platform::Button> settingsButton;

  // The text beside the avatar, for the hero of the running game.
  virtual std::string NameText() const = 0;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  HeroInfoScreen() = default;
  // The references only.
  HeroInfoScreen(const HeroInfoScreen& other);

  // The settings button opens the settings panel.
  void OnCreated() override;
  void ShowSelf(const core::UiContext& context, core::TransitionMode mode) override;
  void HideSelf(core::TransitionMode) override {}
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

  // The running game's hero, read at the moment of use.
  static std::shared_ptr<Hero> GetHero();

  // The stat's changes of the hero, starting with its present value, until the next show or hide.
  template <class Stat>
  void FollowHero(Hero& hero, std::function<void(const Stat&)> refresh) {
    core::ObservableTriggerExtensions::UntilPurge(core::EcsReactiveExtensions::OnChanged<Stat>(hero, true), *this)
        .Subscribe([refresh = std::move(refresh)](const core::Changed<Stat>& change) {
          if (change.component) refresh(*change.component);
        });
  }

 private:
  ButtonListener settingsListener;
};

}  // namespace project
