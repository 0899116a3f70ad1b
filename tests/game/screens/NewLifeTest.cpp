/*
 * Plays the way from the start menu through hero creation into a running life, and checks what is
 * saved on the way. Taps and typed keys go in as a player's would, while the outcome is read from
 * the game's own objects and the autosave file. Saving is forbidden until the hero is confirmed,
 * and both tests lean on that: one expects an autosave right after the confirm, the other expects
 * none when focus is lost before it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>

#include "framework/services/session/SessionController.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/races/Avatars.h"
#include "game/life/races/AvatarsInfoComponent.h"
#include "game/life/races/RaceComponent.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/turns/TurnsManager.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/TextInput.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/screens/CycleWorld.h"

namespace project::testing {
namespace {

using core::UiElementType;

class NewLifeTest : public CycleWorld {
 protected:
  std::string Path(const std::string& rest) const { return std::string(CreationPath) + rest; }
  bool CanStart() { return harness.Find(Path("/Name/Start"))->GetComponent<platform::Button>()->IsInteractable(); }
  std::shared_ptr<platform::TextInputField> Field() { return Creation()->heroName.Get(); }
};

TEST_F(NewLifeTest, NewLifeGoesThroughHeroCreationIntoTheGameWithTheHeroThePlayerMade) {
  Start();
  ASSERT_EQ(Showing(), UiElementType::StartMenu);
  harness.Tap(std::string(StartMenuPath) + "/Page/Content/Buttons/NewGame");
  EXPECT_TRUE(harness.Find("UiManager/ScaledByHeight/Loading")->ActiveSelf()) << "the loading panel came up";
  Wait(2.0f);
  // Each logged error becomes a failure of its own without stopping the test, so one run lists
  // them together.
  for (const auto& error : log.Errors()) ADD_FAILURE() << error;
  EXPECT_EQ(Showing(), UiElementType::HeroGeneration);
  EXPECT_EQ(Cycle()->GetGameCycleState(), GameCycleState::SessionActive);
  EXPECT_TRUE(Cycle()->IsSaveForbidden()) << "no save until the hero is made";
  EXPECT_EQ(Game::SessionController()->GetSessionState(), core::SessionState::InGame);
  EXPECT_EQ(Game::Hero(), nullptr);
  EXPECT_TRUE(harness.Find(Path("/Gender"))->ActiveSelf());
  EXPECT_FALSE(harness.Find(Path("/Name"))->ActiveSelf());
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{360, 480}, std::pair{1280, 720}, std::pair{1600, 600}})
    Screenshot("HeroCreationGender-" + std::to_string(width) + "x" + std::to_string(height), width, height);

  harness.Tap(Path("/Gender/Choices/Female"));
  EXPECT_FALSE(harness.Find(Path("/Gender"))->ActiveSelf());
  EXPECT_TRUE(harness.Find(Path("/Name"))->ActiveSelf());
  EXPECT_EQ(Field()->GetText(), "Alex") << "the default name is offered";
  EXPECT_TRUE(CanStart());

  // The player clears the default name, tries blanks, then types a name with blanks around it.
  harness.Type(Path("/Name/Field"), "");
  // One press for each letter of "Alex". The empty Type above names the field; the TextInput calls
  // below name none, so they need it to keep the focus.
  for (int i = 0; i < 4; ++i) harness.Press(platform::EditKey::Backspace);
  EXPECT_EQ(Field()->GetText(), "");
  EXPECT_FALSE(CanStart());
  Screenshot("HeroCreationNameEmpty");
  platform::TextInput::Type("   ");
  EXPECT_FALSE(CanStart()) << "blanks are no name";
  // The two escaped bytes are one letter in UTF-8. The three blanks typed before are still there,
  // so the field now has blanks on both sides of the name.
  platform::TextInput::Type("Zo\xC3\xAB <3 ");
  EXPECT_TRUE(CanStart());
  // Moves the caret only; the text that the start button will use stays the same.
  harness.Press(platform::EditKey::Left);
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{360, 480}, std::pair{1280, 720}, std::pair{1600, 600}})
    Screenshot("HeroCreationName-" + std::to_string(width) + "x" + std::to_string(height), width, height);
  harness.Tap(Path("/Name/Start"));
  Wait(1.0f);
  for (const auto& error : log.Errors()) ADD_FAILURE() << error;

  EXPECT_TRUE(ShowingAll(MainScreens)) << static_cast<int>(Showing());
  EXPECT_FALSE(Screens().IsShowing(UiElementType::HeroGeneration));
  EXPECT_FALSE(Cycle()->IsSaveForbidden()) << "saving is allowed once the hero is made";
  EXPECT_TRUE(std::filesystem::exists(AllSavesController::SavesDirectory() / "autosave.sav")) << "the new life is saved at once";
  const auto hero = Game::Hero();
  ASSERT_NE(hero, nullptr);
  const auto entity = hero->GetEntity();
  const auto names = entity->Get<CharacterNameComponent>();
  EXPECT_EQ(names->name, "Zo\xC3\xAB <3") << "trimmed, and the player's '<' kept as text";
  // The player typed no surname, so the game has to supply one.
  EXPECT_FALSE(names->surname.empty());
  EXPECT_EQ(entity->Get<GenderComponent>()->gender, Gender::Female);
  const std::string race = entity->Get<RaceComponent>()->RaceId();
  const auto avatars = Creation()->ChosenAvatars();
  ASSERT_NE(avatars, nullptr);
  // The hero must carry the very set that the creation screen chose, and the next check asks that
  // this set suits the hero's race and gender.
  EXPECT_EQ(entity->Get<AvatarsInfoComponent>()->AvatarId(), avatars->Id());
  EXPECT_TRUE(avatars->IsOfferedTo(race, Gender::Female));
  // A template may show the set: its picture of a five-year-old.
  const auto demo = platform::SceneObject::Instantiate(*platform::TemplateReader::Read(
      nlohmann::json::parse(R"({"name": "Demo", "components": [{"kind": "RectTransform"}, {"kind": "AvatarsDemoUiElement", "fields": {"avatar": "Picture"}}],
                               "children": [{"name": "Picture", "components": [{"kind": "RectTransform"}, {"kind": "Image"}]}]})"),
      "avatar demo"));
  demo->GetComponent<core::UIElement>()->Show(core::UiContext(avatars), core::TransitionMode::OpenOrClose);
  // Checked first, because two missing pictures would also compare equal.
  ASSERT_NE(avatars->GetAvatar(5), nullptr);
  EXPECT_EQ(demo->Children().at(0)->GetComponent<platform::Image>()->GetPicture(), avatars->GetAvatar(5));
  EXPECT_FALSE(hero->Relations()->GetAliveNpcs().empty()) << "the hero is born into a family";
  EXPECT_EQ(Game::TurnsManager()->CurrentTurn(), 0) << "the first year runs";
  EXPECT_EQ(analytics->EventIds().back(), "NewGameStart:Female:Count:1");

  // Showing hero creation again starts over at the gender step with the default name.
  Screens().ShowUiElements(UiElementType::HeroGeneration, {}, core::TransitionMode::OpenOrClose);
  EXPECT_TRUE(harness.Find(Path("/Gender"))->ActiveSelf());
  EXPECT_EQ(Field()->GetText(), "Alex");
  harness.Tap(Path("/Gender/Choices/Male"));
  // Called directly, with a hero already living; the comparison is by identity, so even an equal
  // new hero would fail it.
  Creation()->FinishAndStartNewGame();
  EXPECT_EQ(Game::Hero(), hero) << "a game has one hero: a second confirm makes none";
}

TEST_F(NewLifeTest, LeavingTheWindowDuringHeroCreationNeitherSavesNorReloads) {
  Start();
  harness.Tap(std::string(StartMenuPath) + "/Page/Content/Buttons/NewGame");
  Wait(2.0f);
  ASSERT_EQ(Showing(), UiElementType::HeroGeneration);
  // Kept to compare by identity after the focus returns: a reload would put another state in its
  // place.
  const auto game = Game::GameState();
  // Focus is lost while the hero is still unmade, the stretch in which saving is forbidden, so the
  // time away must leave no autosave behind.
  engine.Application().NotifyFocusChanged(false);
  Wait(30.0f);
  engine.Application().NotifyFocusChanged(true);
  Wait(2.0f);
  EXPECT_FALSE(std::filesystem::exists(AllSavesController::SavesDirectory() / "autosave.sav"));
  EXPECT_EQ(Game::GameState(), game) << "no reload";
  EXPECT_EQ(Showing(), UiElementType::HeroGeneration);
}

}  // namespace
}  // namespace project::testing
