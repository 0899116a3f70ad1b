/*
 * Leads the player from a gender choice to a named hero and then runs the steps that open the
 * game. ShowSelf resets the choices and wires the controls, ChooseGender stores the gender and
 * turns to the name step, and FinishAndStartNewGame combines that gender with the text in the
 * field. HideSelf empties the field and drops the button listeners, which the next show sets
 * again.
 */
#include "game/screens/creation/HeroGenerationScreen.h"

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/IEntityBlueprint.h"
#include "framework/services/analytics/SendAutoEvent.h"
#include "framework/services/session/NewGameStartEvent.h"
#include "framework/services/statemachine/ActionState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "framework/ui/screens/HideUiState.h"
#include "framework/ui/screens/ShowUiElements.h"
#include "game/life/creatures/Hero.h"
#include "game/life/generation/CreaturesManager.h"
#include "game/life/generation/HeroCreation.h"
#include "game/life/generation/HeroNameRules.h"
#include "game/life/races/Avatars.h"
#include "game/life/races/AvatarsInfoComponent.h"
#include "game/life/races/AvatarsManager.h"
#include "game/life/races/RaceComponent.h"
#include "game/life/turns/TurnsManager.h"
#include "game/spine/Game.h"
#include "game/spine/cycle/AllowSave.h"
#include "platform/core/Log.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

namespace {

using core::UiElementType;

// Goes from the hero's entity to its avatar id and looks that id up in the manager. A missing
// entity, component or manager gives null.
std::shared_ptr<Avatars> AvatarsOf(const Hero& hero) {
  const auto entity = hero.GetEntity();
  const auto info = entity ? entity->Get<AvatarsInfoComponent>() : nullptr;
  const auto avatars = Game::AvatarsManager();
  return info && avatars ? avatars->GetElementById(info->AvatarId()) : nullptr;
}

}  // namespace

void HeroGenerationScreen::ShowSelf(const core::UiContext&, core::TransitionMode) {
  const auto creatures = Game::CreaturesManager();
  // The race id is read from the blueprint, before any hero exists. Without a manager, builder or
  // race component it is an empty string.
  heroBuilder = creatures ? creatures->HeroBuilder() : nullptr;
  const auto race = heroBuilder ? std::dynamic_pointer_cast<RaceComponent>(heroBuilder->GetComponent(core::TypeAlias::RaceComponent)) : nullptr;
  heroRaceId = race ? race->RaceId() : std::string();
  // Clears what an earlier visit to the screen chose, so the getters do not report an old hero's
  // avatars or gender.
  chosenAvatars.reset();
  chosenGender = Gender::None;

  ShowStep(true);
  const platform::ObjectHandle<HeroGenerationScreen> self(std::static_pointer_cast<HeroGenerationScreen>(shared_from_this()));
  maleListener.Set(chooseMaleButton.Get(), [self] {
    if (const auto screen = self.Get()) screen->ChooseGender(Gender::Male);
  });
  femaleListener.Set(chooseFemaleButton.Get(), [self] {
    if (const auto screen = self.Get()) screen->ChooseGender(Gender::Female);
  });
  const auto field = heroName.Get();
  if (field)
    core::ObservableTriggerExtensions::UntilPurge(field->OnValueChanged(), *this).Subscribe([self](const std::string& text) {
      if (const auto screen = self.Get()) screen->UpdateFinishButton(text);
    });
  // Sets the button for the text the field holds now, without waiting for a change. With no field
  // the empty string is judged instead.
  UpdateFinishButton(field ? field->GetText() : std::string());
  finishListener.Set(finishNameChoiceButton.Get(), [self] {
    if (const auto screen = self.Get()) screen->FinishAndStartNewGame();
  });
  // Comes after the subscription, so that a change raised by setting the default name reaches
  // UpdateFinishButton too.
  if (field) field->SetText(defaultHeroNameLT.Localize());
}

void HeroGenerationScreen::HideSelf(core::TransitionMode) {
  if (const auto field = heroName.Get()) field->SetText("");
  // Only the button listeners are dropped by hand; the text subscription is left to UntilPurge.
  maleListener.Clear();
  femaleListener.Clear();
  finishListener.Clear();
}

// The two panels get opposite values, so one step is active at a time: true shows the gender panel
// and hides the name panel, false the reverse.
void HeroGenerationScreen::ShowStep(bool genderStep) {
  if (const auto panel = genderChoicePanel.Get()) panel->SetActive(genderStep);
  if (const auto panel = nameChoicePanel.Get()) panel->SetActive(!genderStep);
}

void HeroGenerationScreen::ChooseGender(Gender gender) {
  chosenGender = gender;
  ShowStep(false);
}

void HeroGenerationScreen::UpdateFinishButton(const std::string& text) {
  // Accept returns an optional, and only whether it holds a value matters here; the accepted name
  // itself is not used.
  if (const auto button = finishNameChoiceButton.Get()) button->SetInteractable(HeroNameRules::Accept(text).has_value());
}

void HeroGenerationScreen::FinishAndStartNewGame() {
  // The finish listener stays set until HideSelf, and the sequence below reaches the hiding step
  // only after starting the turn, so another press can still arrive here.
  if (Game::Hero()) {
    platform::Log::Error("The running game has its hero already");
    return;
  }
  const auto field = heroName.Get();
  // Reads the field again at the press. If creation gives no hero, the method returns before the
  // sequence, so the screen stays up with the gender and text unchanged.
  const auto hero = HeroCreation::Create(chosenGender, field ? field->GetText() : std::string());
  if (!hero) return;
  // Kept as a weak pointer, so ChosenAvatars can give null later if nothing else owns the set.
  chosenAvatars = AvatarsOf(*hero);
  // The order matters: the turn starts before the main screens appear, and AllowSave comes last,
  // so saving is not allowed until the turn, the screen swap and the new game event are done. The
  // steps capture nothing from this screen, so they do not depend on it once it is hidden.
  core::SequenceSSM::CreateAndRun({
      std::make_shared<core::ActionState>([] {
        if (const auto turns = Game::TurnsManager()) turns->StartTurn();
      }),
      std::make_shared<core::HideUiState>(UiElementType::HeroGeneration),
      std::make_shared<core::ShowUiElements>(UiElementType::Main | UiElementType::Notifications | UiElementType::HeroShortInfo),
      std::make_shared<core::SendAutoEvent<core::NewGameStartEvent>>(),
      std::make_shared<AllowSave>(),
  });
}

void HeroGenerationScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsRoot::VisitReferences(visitor);
  visitor.Required("genderChoicePanel", genderChoicePanel);
  visitor.Required("chooseMaleButton", chooseMaleButton);
  visitor.Required("chooseFemaleButton", chooseFemaleButton);
  visitor.Required("nameChoicePanel", nameChoicePanel);
  visitor.Required("heroName", heroName);
  visitor.Required("finishNameChoiceButton", finishNameChoiceButton);
}

// Unlike VisitReferences, this also covers defaultHeroNameLT, which is a text and not a scene
// reference.
void HeroGenerationScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsRoot::VisitJsonFields(visitor);
  visitor.Field("genderChoicePanel", genderChoicePanel);
  visitor.Field("chooseMaleButton", chooseMaleButton);
  visitor.Field("chooseFemaleButton", chooseFemaleButton);
  visitor.Field("nameChoicePanel", nameChoicePanel);
  visitor.Field("heroName", heroName);
  visitor.Field("finishNameChoiceButton", finishNameChoiceButton);
  visitor.Field("defaultHeroNameLT", defaultHeroNameLT);
}

}  // namespace project
