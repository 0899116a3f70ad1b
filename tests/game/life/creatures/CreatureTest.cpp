/*
 * Builds heroes and characters from small JSON blueprints and checks how status, age, skills,
 * hobbies, friendship and partner records react to changes. SetUp registers the blueprints, Made
 * turns one into an initialized creature, and CountChanges attaches a counter to one of its
 * components, so a test can check both the new value and how often it was announced. Counters
 * start after initialization and see only what the test itself causes. The age groups and the
 * logging of gender names are checked without a game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "game/life/creatures/AgeStat.h"
#include "game/life/creatures/CharacterStatusComponent.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "game/life/social/FriendshipAndRomance.h"
#include "game/life/social/FriendshipStat.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "game/life/social/SexComponent.h"
#include "game/life/traits/CharacterHobbiesComponent.h"
#include "game/life/traits/HobbiesManager.h"
#include "tests/game/life/LifeWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

// Both clamps are on, so the stat is held between 0 and max: Stat("FriendshipStat", 10, 100)
// starts at 10 and can't pass 100. nlohmann reads a braced list of key-value pairs as an object,
// which gives the nested records here.
json Stat(const std::string& name, float base, float max) {
  return {{"component", name}, {"value", {{"baseValue", base}, {"clampMin", true}, {"min", 0}, {"clampMax", true}, {"max", max}}}};
}

class CreatureTest : public LifeWorld {
 protected:
  // Hero and Friend name Person as their parent and add only what differs. The race, the age of 20
  // and the health of 50 come from Person, so a change there shifts the expected numbers of
  // several tests.
  void SetUp() override {
    AddBlueprint("Person", json::array({
                               {{"component", "RaceComponent"}, {"value", {{"raceId", "Human"}}}},
                               {{"component", "AgeStat"}, {"value", {{"baseValue", 20}, {"clampMin", true}, {"min", 0}}}},
                               Stat("HealthStat", 50, 100),
                           }));
    AddBlueprint("Hero", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10004}}}}}), "Person");
    // Friendship is given and romance is left out on purpose of the romance test below, which
    // expects a character that has one but not the other.
    AddBlueprint("Friend", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10003}}}}, Stat("FriendshipStat", 10, 100)}),
                 "Person");
  }

  // A blueprint that yields another class makes the cast null, and the exception ends the test
  // before the pointer is used. Initialize runs here, so callers must not run it again.
  template <class T>
  std::shared_ptr<T> Made(const std::string& id) {
    const auto creature = std::dynamic_pointer_cast<T>(core::ECF::CreateWithEntityBuilder(id, game));
    if (!creature) throw std::logic_error(id + " made no such creature");
    creature->Initialize();
    return creature;
  }

  // Counts the announced changes of the component of the alias on the entity.
  template <class T>
  std::shared_ptr<int> CountChanges(core::Entity& entity) {
    // The count is shared because the lambda outlives this call: the subscriber and the test each
    // hold the same integer.
    auto count = std::make_shared<int>(0);
    subscriptions.push_back(core::EcsReactiveExtensions::OnChanged<T>(entity, T::Alias).Subscribe([count](const core::Changed<T>&) { ++*count; }));
    return count;
  }

  // Members of this class are destroyed before those of LifeWorld, so these handles go while the
  // base fixture's own members still exist.
  std::vector<platform::Disposable> subscriptions;
};

TEST_F(CreatureTest, StatusFollowsHealthAndDeathIsFinal) {
  const auto npc = Made<Npc>("Friend");
  const auto statusChanges = CountChanges<CharacterStatusComponent>(*npc->GetEntity());
  EXPECT_EQ(npc->Status(), CharacterStatus::Alive);
  EXPECT_FALSE(npc->GetHealthStat()->IsDead());

  // Health of 1 is still alive, and because the status doesn't change, nothing is announced for
  // it. The next step to 0 is the one that kills.
  npc->GetHealthStat()->SetBase(1);
  EXPECT_EQ(*statusChanges, 0);
  npc->GetHealthStat()->SetBase(0);
  EXPECT_EQ(npc->Status(), CharacterStatus::Dead);
  EXPECT_TRUE(npc->GetHealthStat()->IsDead());
  EXPECT_EQ(*statusChanges, 1);

  // No way back: the base stays 0, and a current value a modifier lifts changes nothing.
  npc->GetHealthStat()->SetBase(80);
  EXPECT_EQ(npc->GetHealthStat()->Base(), 0.0f);
  npc->GetHealthStat()->SetCurrent(40);
  npc->GetHealthStat()->Changed();
  EXPECT_EQ(npc->Status(), CharacterStatus::Dead);
  // A count still at 1 rules out a short switch to Alive and back, which the status check alone
  // would miss.
  EXPECT_EQ(*statusChanges, 1);
}

// One character passes through the rows in order, so each row starts from the status the previous
// one left. That is why not-a-number appears twice: once to show it doesn't kill the living, once
// to show it doesn't revive the dead.
TEST_F(CreatureTest, HealthDecidesTheStatusAtEachChange) {
  const auto npc = Made<Npc>("Friend");
  const auto health = npc->GetHealthStat();
  const auto statusChanges = CountChanges<CharacterStatusComponent>(*npc->GetEntity());
  struct Case {
    float current;
    CharacterStatus status;
    // The running total since the counter was attached, not the changes of this row: the -0.0 row
    // raises it to 1 and the two rows after it leave it there.
    int changes;
  };
  // Not a number changes nothing; exactly 0 is death.
  for (const Case& c : std::vector<Case>{{0.5f, CharacterStatus::Alive, 0},
                                         {std::numeric_limits<float>::quiet_NaN(), CharacterStatus::Alive, 0},
                                         {-0.0f, CharacterStatus::Dead, 1},
                                         {std::numeric_limits<float>::quiet_NaN(), CharacterStatus::Dead, 1},
                                         {-3.0f, CharacterStatus::Dead, 1}}) {
    // -0.0f compares equal to 0, so it counts as death. Changed() follows the assignment so that
    // the new current value is announced and the status is decided from it.
    health->SetCurrent(c.current);
    health->Changed();
    EXPECT_EQ(npc->Status(), c.status) << c.current;
    EXPECT_EQ(*statusChanges, c.changes) << c.current;
  }
}

TEST_F(CreatureTest, SettingTheSameStatusNeitherDiesNorAnnounces) {
  const auto npc = Made<Npc>("Friend");
  const auto statusChanges = CountChanges<CharacterStatusComponent>(*npc->GetEntity());
  npc->SetStatus(CharacterStatus::Alive);
  EXPECT_EQ(*statusChanges, 0);
  // Here death travels the other way: the status is set first, and the health stat has to report
  // death although no test line touched its value.
  npc->SetStatus(CharacterStatus::Dead);
  EXPECT_TRUE(npc->GetHealthStat()->IsDead());
  EXPECT_EQ(*statusChanges, 1);
  npc->SetStatus(CharacterStatus::Dead);
  EXPECT_EQ(*statusChanges, 1);
}

TEST_F(CreatureTest, ADeadHeroSavedAndLoadedEndsTheGameAgainOnceInTheGame) {
  const auto hero = Made<Hero>("Hero");
  hero->Kill();
  EXPECT_EQ(hero->Status(), CharacterStatus::Dead);
  EXPECT_EQ(log.Infos(), (std::vector<std::string>{"Game over."}));
  // The bytes are taken after the death, and both passes of the loop load these same bytes, so
  // each begins with an equal dead hero.
  const auto saved = core::BinarySerializerRuntime::GetBytes({game.get()});

  for (const bool alreadyInGame : {false, true}) {
    game = core::BinarySerializerRuntime::LoadFromBytes<core::Dimension>(saved);
    core::Dimension::SetCurrent(game);
    const auto session = core::ECF::CreateWithNewEntity<core::SessionController>(game);
    // The state is set before the hero is initialized. One pass therefore initializes into a
    // running session and the other has to wait for the session to enter the game.
    if (alreadyInGame) session->SetSessionState(core::SessionState::InGame);
    core::RunningSession::SetControllerSource([session] { return session; });
    // Drops the entries logged so far, so that the counts below belong to this pass alone.
    log.Clear();

    const auto entity = game->GetEntitiesByType(core::TypeAlias::Hero).at(0);
    const auto loaded = core::EntityBindingsUtility::MainController<Hero>(*entity);
    loaded->Initialize();
    EXPECT_EQ(loaded->Status(), CharacterStatus::Dead);
    // With the session already in the game, the message comes during Initialize. Otherwise nothing
    // may be logged until the state becomes InGame below.
    EXPECT_EQ(log.Infos().size(), alreadyInGame ? 1u : 0u);
    // Entering, leaving and entering again must still give a single "Game over." in total,
    // whichever pass this is.
    session->SetSessionState(core::SessionState::InGame);
    session->SetSessionState(core::SessionState::None);
    session->SetSessionState(core::SessionState::InGame);
    EXPECT_EQ(log.Infos(), (std::vector<std::string>{"Game over."})) << "already in the game: " << alreadyInGame;

    // The finality of death survives saving: the loaded stat refuses a new base just as the
    // original did.
    loaded->GetHealthStat()->SetBase(60);
    EXPECT_EQ(loaded->GetHealthStat()->Base(), 0.0f);
    // The source lambda owns the session, so clearing it releases that hold and keeps this session
    // from being found by later code.
    core::RunningSession::SetControllerSource(nullptr);
  }
}

TEST_F(CreatureTest, AYearEndsOneYearOlder) {
  const auto hero = Made<Hero>("Hero");
  EXPECT_EQ(hero->Age(), 20);
  // Ending a turn adds one year to the blueprint's 20. Further down, IncreaseAge takes 70 to 71,
  // the first age of the open-ended last group.
  hero->OnTurnEnd();
  EXPECT_EQ(hero->Age(), 21);
  hero->SetAge(70);
  EXPECT_EQ(hero->AgeGroup(), "Age: 51-70");
  hero->IncreaseAge();
  EXPECT_EQ(hero->AgeGroup(), "Age: 71+");
}

// The rows stand on both sides of each border, such as 11 and 12 or 70 and 71, so a border moved
// by one year fails. Ages below 0 have no group.
TEST(AgeGroupTest, EveryGroupAndItsBounds) {
  const std::vector<std::pair<int, std::string>> table = {
      {-1, "Unknown"},       {0, "Age: 0-11"},    {11, "Age: 0-11"},   {12, "Age: 12-17"},  {17, "Age: 12-17"},
      {18, "Age: 18-25"},    {25, "Age: 18-25"},  {26, "Age: 26-35"},  {35, "Age: 26-35"},  {36, "Age: 36-50"},
      {50, "Age: 36-50"},    {51, "Age: 51-70"},  {70, "Age: 51-70"},  {71, "Age: 71+"},    {130, "Age: 71+"}};
  for (const auto& [age, group] : table) EXPECT_EQ(AgeStat::AgeGroupOf(age), group) << age;
}

TEST_F(CreatureTest, SkillsAreAddedAndAnnounced) {
  const auto npc = Made<Npc>("Friend");
  const auto profileChanges = CountChanges<SkillsProfileComponent>(*npc->GetEntity());
  npc->AddSkillLevel("Smith", 2);
  // 2 - 5 would be -3, but the level stops at 0 and the skill stays in the list. This is why the
  // profile still satisfies a request for level 0, and the call is announced like the first.
  npc->AddSkillLevel("Smith", -5);
  EXPECT_EQ(npc->GetSkillLevel("Smith"), 0);
  EXPECT_TRUE(npc->HasThisOrHigherSkillLevel(SkillInfo("Smith", 0)));
  EXPECT_EQ(npc->skillInfos(), (std::vector<SkillInfo>{{"Smith", 0}}));
  EXPECT_EQ(*profileChanges, 2);
}

TEST_F(CreatureTest, HobbiesText) {
  AddBlueprint("Hobbies", json::array({
                              {{"component", "TypeComponent"}, {"value", {{"alias", 10013}}}},
                              {{"component", "HobbiesComponent"},
                               {"value", {{"hobbiesLocalizableText", {{"defineNewKey", true}, {"localizationKey", "h"}, {"tempValue", R"(["Chess","Opera"])"}}}}}},
                          }));
  core::ECF::CreateWithEntityBuilder("Hobbies", game)->Initialize();
  const auto npc = Made<Npc>("Friend");
  EXPECT_EQ(npc->HobbiesText(), "-");
  // The indexes point into ["Chess","Opera"], and the text follows the order of choice: 1 then 0
  // gives "Opera, Chess". With nothing chosen the text is a dash.
  npc->GetEntity()->Get<CharacterHobbiesComponent>()->chosenHobbiesIndexes = {1, 0};
  EXPECT_EQ(npc->HobbiesText(), "Opera, Chess");
}

TEST_F(CreatureTest, FriendshipAndRomanceOfACharacterWithoutRomance) {
  const auto npc = Made<Npc>("Friend");
  const auto social = npc->GetFriendshipAndRomance();
  ASSERT_NE(social, nullptr);
  EXPECT_TRUE(social->HasFriendship());
  EXPECT_FALSE(social->HasRomance());
  EXPECT_EQ(social->Romance(), 0.0f);
  EXPECT_EQ(social->RomanceMax(), 0.0f);
  // Adding to a missing romance is harmless and doesn't create the stat, as the next check shows.
  social->AddToRomance(5);
  EXPECT_FALSE(social->HasRomance());

  const auto friendshipChanges = CountChanges<FriendshipStat>(*npc->GetEntity());
  social->AddToFriendship(0);
  EXPECT_EQ(*friendshipChanges, 0);
  // 10 + 95 = 105 is clamped to 100 and announced once, while the 0 added before announced
  // nothing.
  social->AddToFriendship(95);
  EXPECT_EQ(social->Friendship(), 100.0f);
  EXPECT_EQ(social->FriendshipMax(), 100.0f);
  EXPECT_EQ(*friendshipChanges, 1);
}

TEST_F(CreatureTest, TheHeroRecordsItsPartners) {
  const auto hero = Made<Hero>("Hero");
  const auto friendOf = Made<Npc>("Friend");
  const auto recordChanges = CountChanges<SexComponent>(*hero->GetEntity());
  // The same partner twice is listed once, yet both calls are announced, so the counter reaches 2.
  hero->HaveSexWith(*friendOf->GetEntity());
  hero->HaveSexWith(*friendOf->GetEntity());
  EXPECT_TRUE(hero->HasSexWith(*friendOf->GetEntity()));
  EXPECT_EQ(hero->SexPartners(), (std::vector<core::EntityPtr>{friendOf->GetEntity()}));
  EXPECT_EQ(*recordChanges, 2);

  // Someone who is no character stays recorded, but the record announces nothing.
  const auto stranger = std::make_shared<core::Entity>();
  game->AddEntity(stranger);
  hero->HaveSexWith(*stranger);
  EXPECT_TRUE(hero->HasSexWith(*stranger));
  EXPECT_EQ(*recordChanges, 2);
  EXPECT_EQ(log.Errors().back(), "Something went wrong");
}

}  // namespace
}  // namespace project::testing

namespace project::testing {
namespace {

// Only the log matters here, so the returned names are ignored. The expected message ends with a
// full stop, unlike the one in the partner test, and the two strings aren't interchangeable.
TEST(GenderNameTest, AGenderOtherThanMaleOrFemaleIsLogged) {
  platform::LogCapture log;
  GenderComponent(Gender::Male).GenderName();
  GenderComponent(Gender::Female).GenderName();
  EXPECT_TRUE(log.Empty());
  GenderComponent(Gender::None).GenderName();
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Something went wrong."}));
}

}  // namespace
}  // namespace project::testing
