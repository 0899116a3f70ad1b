#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "framework/ui/elements/UiElementsRoot.h"
#include "game/life/creatures/Gender.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/TextInputField.h"

namespace core {
class IEntityBlueprint;
}

namespace project {

class Avatars;

// Hero creation, where a new game stops: first the gender, then the name (the localized default name
// offered). The confirm button is usable only while the typed text is a name the rules accept; it
// makes the hero (HeroCreation), starts the first year, swaps this screen for the main screens, reports
// the new game and allows saving. Each show starts again at the gender step; the name step has no way
// back.
// Designer fields: "genderChoicePanel", "chooseMaleButton", "chooseFemaleButton", "nameChoicePanel",
// "heroName", "finishNameChoiceButton" (paths), "defaultHeroNameLT", "uiElements".
class HeroGenerationScreen final : public core::UiElementsRoot, public core::ILocalizationKeysSource {
 public:
  HeroGenerationScreen() = default;
  // The settings only: a copy wires its own buttons on its first show.
  HeroGenerationScreen(const HeroGenerationScreen& other)
      : core::UiElementsRoot(other),
        core::ILocalizationKeysSource(other),
        genderChoicePanel(other.genderChoicePanel),
        chooseMaleButton(other.chooseMaleButton),
        chooseFemaleButton(other.chooseFemaleButton),
        nameChoicePanel(other.nameChoicePanel),
        heroName(other.heroName),
        finishNameChoiceButton(other.finishNameChoiceButton),
        defaultHeroNameLT(other.defaultHeroNameLT) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<HeroGenerationScreen>(*this); }

  platform::SceneReference<platform::SceneObject> genderChoicePanel;
  platform::SceneReference<platform::Button> chooseMaleButton;
  platform::SceneReference<platform::Button> chooseFemaleButton;
  platform::SceneReference<platform::SceneObject> nameChoicePanel;
  platform::SceneReference<platform::TextInputField> heroName;
  platform::SceneReference<platform::Button> finishNameChoiceButton;
  core::LocalizableText defaultHeroNameLT;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::HeroGeneration; }

  // Makes the hero of the chosen gender and typed name and goes on into the game. Nothing (logged)
  // when the running game has a hero already, so a second press while the screen fades out makes no
  // second hero.
  void FinishAndStartNewGame();

  Gender ChosenGender() const { return chosenGender; }
  const std::string& HeroRaceId() const { return heroRaceId; }
  std::shared_ptr<Avatars> ChosenAvatars() const { return chosenAvatars.lock(); }

  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override { return {defaultHeroNameLT.LocalizationKeyValue()}; }
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void ShowSelf(const core::UiContext& context, core::TransitionMode mode) override;
  void HideSelf(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void ChooseGender(Gender gender);
  void ShowStep(bool genderStep);
  void UpdateFinishButton(const std::string& text);

  std::shared_ptr<const core::IEntityBlueprint> heroBuilder;
  std::string heroRaceId;
  Gender chosenGender = Gender::None;
  std::weak_ptr<Avatars> chosenAvatars;
  ButtonListener maleListener;
  ButtonListener femaleListener;
  ButtonListener finishListener;
};

}  // namespace project
