/*
 * Tests how a year ends and the next one starts. EndTurn runs the duties in a fixed order and
 * advances the counter, unless an event is on screen; then it waits until the queue is empty, even
 * across a save. Further tests cover the mechanics that switch with the hero's age and the age
 * windows in the settings. Duties and mechanics reach the manager through finder functions, and
 * the queue through a global lookup.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/entities/core/Entity.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/life/turns/TurnSettings.h"
#include "game/life/turns/IMechanic.h"
#include "game/life/turns/IMechanicExtensions.h"
#include "game/life/turns/TurnComponent.h"
#include "game/life/turns/TurnsManager.h"
#include "tests/game/life/YearWorld.h"
#include "tests/game/life/turns/FakeEventsQueue.h"

namespace project::testing {
namespace {

// A duty that writes its name into the record.
class RecordingDuty final : public ITurnBased {
 public:
  // The record is held by reference and shared by all duties, so one list shows the order across
  // them; it must outlive them.
  RecordingDuty(std::string name, std::vector<std::string>& record) : name(std::move(name)), record(record) {}
  void OnTurnStart() override { record.push_back(name + " start"); }
  void OnTurnEnd() override { record.push_back(name + " end"); }

 private:
  std::string name;
  std::vector<std::string>& record;
};

// A mechanic that counts its switches.
class CountingMechanic final : public core::EntityController, public IMechanic {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::None;
  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void OnActivated() override { ++activated; }
  void OnDeactivated() override { ++deactivated; }
  // Counters rather than flags, so that a second, unwanted switch shows as 2.
  int activated = 0;
  int deactivated = 0;
};

class TurnsManagerTest : public YearWorld {
 protected:
  // The lookup is global, so a queue left installed would reach the next test. The destructor also
  // runs when a test stops early at a failed ASSERT.
  ~TurnsManagerTest() override { GameEventsQueueLookup::Clear(); }

  std::shared_ptr<TurnsManager> MakeManager(const std::shared_ptr<core::Dimension>& dimension) {
    const auto manager = core::ECF::CreateWithNewEntity<TurnsManager>(dimension);
    manager->Initialize();
    return manager;
  }

  std::shared_ptr<CountingMechanic> MakeMechanic() {
    auto mechanic = std::make_shared<CountingMechanic>();
    mechanic->SetEntity(PlainEntity());
    return mechanic;
  }

  // Every duty of the order records itself under its name.
  void RecordEveryDuty(TurnsManager& manager) {
    const std::vector<std::pair<TurnDuty, std::string>> names = {
        {TurnDuty::LightAndDarkness, "light"}, {TurnDuty::ProblemsManager, "problems"}, {TurnDuty::School, "school"},
        {TurnDuty::Hero, "hero"},              {TurnDuty::Npcs, "npc"},                  {TurnDuty::Pets, "pet"},
        {TurnDuty::RegularShop, "shop"},       {TurnDuty::MagicShop, "magic shop"},      {TurnDuty::JobsManager, "jobs"},
    };
    for (const auto& [duty, name] : names) {
      auto performer = std::make_shared<RecordingDuty>(name, record);
      // Two characters show that each is called, in the list's order.
      auto second = std::make_shared<RecordingDuty>(name + " 2", record);
      // The finder's copies of the shared pointers keep the duties alive after this method
      // returns.
      manager.Duties().SetFinder(duty, [performer, second, duty = duty]() -> std::vector<std::shared_ptr<ITurnBased>> {
        if (duty == TurnDuty::Npcs) return {performer, second};
        return {performer};
      });
    }
  }

  std::vector<std::string> record;
};

TEST_F(TurnsManagerTest, TheEndAndTheStartOfAYearRunTheDutiesInTheirOrder) {
  const auto manager = MakeManager(game);
  RecordEveryDuty(*manager);
  const auto queue = std::make_shared<FakeEventsQueue>(&record);
  GameEventsQueueLookup::Install(queue);
  const auto mechanic = MakeMechanic();
  // The finder only notes the moment when mechanics are looked up. It returns null, so there is
  // nothing to switch.
  manager->Duties().SetMechanicFinder(AgeMechanic::School, [&]() -> std::shared_ptr<IMechanic> {
    record.push_back("manage mechanics");
    return nullptr;
  });
  int yearChanges = 0;
  const auto changes = manager->OnEveryTurn(false).Subscribe([&](const core::Changed<TurnComponent>&) { ++yearChanges; });
  MakeSession({{"schoolMinAge", 6}, {"schoolMaxAge", 17}});

  manager->EndTurn();
  // The two halves differ: school is third when the year ends but follows the pets when it starts.
  // Mechanics are handled after the problems and before the hero, and the events queue comes last
  // in both halves.
  const std::vector<std::string> expected = {
      "light end",   "problems end", "school end",      "hero end",   "npc end",        "npc 2 end",    "pet end",
      "shop end",    "magic shop end", "jobs end",      "events end", "light start",    "problems start",
      "manage mechanics", "hero start", "npc start",    "npc 2 start", "pet start",     "school start", "shop start",
      "magic shop start", "jobs start", "events start",
  };
  EXPECT_EQ(record, expected);
  EXPECT_EQ(manager->CurrentTurn(), 1);
  // One year gives one call, so subscribing with false didn't report the state that was already
  // there.
  EXPECT_EQ(yearChanges, 1);
  EXPECT_EQ(log.Infos(), (std::vector<std::string>{"CurrentTurn: 1"}));
}

TEST_F(TurnsManagerTest, AYearWithAnEventOnScreenEndsWhenTheQueueEmpties) {
  const auto manager = MakeManager(game);
  const auto queue = std::make_shared<FakeEventsQueue>();
  GameEventsQueueLookup::Install(queue);
  // Filled directly, so no change is announced and the manager finds the events only when EndTurn
  // asks.
  queue->queued = {"First", "Second"};

  manager->EndTurn();
  EXPECT_TRUE(manager->IsAwaitingEventsToEndTurn());
  EXPECT_EQ(manager->CurrentTurn(), 0);

  // A second request during the wait is refused with an error. It isn't remembered either: once
  // the queue is empty the counter reads 1, not 2.
  manager->EndTurn();
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Attempt to End Turn while it's already in process of End Turn."}));
  EXPECT_EQ(manager->CurrentTurn(), 0);

  // The manager hears of this change, but "Second" is now current, so the wait goes on.
  queue->Resolve();
  EXPECT_EQ(manager->CurrentTurn(), 0) << "another event is still current";
  queue->Resolve();
  EXPECT_EQ(manager->CurrentTurn(), 1);
  EXPECT_FALSE(manager->IsAwaitingEventsToEndTurn());
  // The wait ended with that year.
  queue->EnqueueEvent("Third");
  // This empties the queue once more; a manager still listening for the old wait would move on to
  // year 2.
  queue->Resolve();
  EXPECT_EQ(manager->CurrentTurn(), 1);
}

TEST_F(TurnsManagerTest, AGameSavedWhileWaitingFinishesTheYearAfterTheEventIsResolved) {
  {
    const auto manager = MakeManager(game);
    const auto queue = std::make_shared<FakeEventsQueue>();
    GameEventsQueueLookup::Install(queue);
    queue->queued = {"Pending"};
    manager->EndTurn();
    ASSERT_TRUE(manager->IsAwaitingEventsToEndTurn());
  }
  // Removes the old queue, so that the loaded manager is initialized with none installed.
  GameEventsQueueLookup::Clear();
  game = SavedAndLoaded(*game);
  core::Dimension::SetCurrent(game);
  const auto entity = game->GetEntitiesByType(TurnsManager::Alias).at(0);
  const auto loaded = core::EntityBindingsUtility::MainController<TurnsManager>(*entity);
  // The event manager comes up after the turns manager.
  loaded->Initialize();
  EXPECT_TRUE(loaded->IsAwaitingEventsToEndTurn());
  const auto queue = std::make_shared<FakeEventsQueue>();
  // The new queue has to be given the pending event by hand. If it were empty, there would be
  // nothing left to resolve.
  queue->queued = {"Pending"};
  GameEventsQueueLookup::Install(queue);
  // Installing the queue doesn't end the year while its event is current. The manager does notice
  // the late queue, because the Resolve below completes the year.
  EXPECT_EQ(loaded->CurrentTurn(), 0);
  queue->Resolve();
  EXPECT_EQ(loaded->CurrentTurn(), 1);
  EXPECT_FALSE(loaded->IsAwaitingEventsToEndTurn());
}

TEST_F(TurnsManagerTest, AHeroLivesYearAfterYearAndTheCounterSurvivesASave) {
  const auto hero = MakeHero();
  const auto manager = MakeManager(game);
  manager->StartTurn();
  // Spending points first makes the refill visible: without it, a base of 10 after the first year
  // would prove nothing.
  hero->ActionPoints()->TrySpendAP(6);
  for (int year = 1; year <= 5; ++year) {
    manager->EndTurn();
    EXPECT_EQ(manager->CurrentTurn(), year);
    // The hero starts at 20 and gains one year with each EndTurn, so he is 25 after the fifth.
    EXPECT_EQ(hero->Age(), 20 + year);
    EXPECT_EQ(hero->ActionPoints()->Base(), 10) << "refilled at the end of each year";
  }
  game = SavedAndLoaded(*game);
  const auto entity = game->GetEntitiesByType(TurnsManager::Alias).at(0);
  // Read straight from the component, so this checks the saved data without initializing a
  // manager.
  EXPECT_EQ(entity->Get<TurnComponent>()->currentTurn, 5);
  EXPECT_FALSE(entity->Get<TurnComponent>()->isAwaitingEventsToEndTurn);
}

TEST_F(TurnsManagerTest, MechanicsSwitchOnceAtTheFirstYearInsideAndOutsideTheirWindow) {
  const auto hero = MakeHero();
  // One year below the earliest window, so the first start finds every mechanic outside and must
  // not count as a switch off.
  hero->SetAge(5);
  const auto manager = MakeManager(game);
  MakeSession({{"schoolMinAge", 6}, {"schoolMaxAge", 7}, {"householdMinAge", 7}, {"householdMaxAge", 99},
               {"sportMinAge", 8}, {"sportMaxAge", 8}});
  std::map<AgeMechanic, std::shared_ptr<CountingMechanic>> mechanics;
  for (const AgeMechanic kind : {AgeMechanic::Diet, AgeMechanic::Clothes, AgeMechanic::Housewares, AgeMechanic::Sport, AgeMechanic::School}) {
    mechanics[kind] = MakeMechanic();
    manager->Duties().SetMechanicFinder(kind, [mechanic = mechanics[kind]] { return mechanic; });
  }
  // Age when each year starts: 5, 6, 7, 8, 9, 10.
  manager->StartTurn();
  for (int year = 0; year < 5; ++year) manager->EndTurn();
  const auto counts = [&](AgeMechanic kind) { return std::pair(mechanics[kind]->activated, mechanics[kind]->deactivated); };
  // School's window is 6 to 7: on at 6, unchanged at 7, off at 8, and not switched off again at 9
  // or 10.
  EXPECT_EQ(counts(AgeMechanic::School), std::pair(1, 1));
  // Diet and Housewares go on once and stay on, as fits the household window of 7 to 99, still
  // open at 10.
  EXPECT_EQ(counts(AgeMechanic::Diet), std::pair(1, 0));
  EXPECT_EQ(counts(AgeMechanic::Housewares), std::pair(1, 0));
  // A window of a single year, 8 to 8, still switches both ways: on at 8 and off at 9.
  EXPECT_EQ(counts(AgeMechanic::Sport), std::pair(1, 1));
  EXPECT_FALSE(IMechanicExtensions::IsActivated(*mechanics[AgeMechanic::School]));
  EXPECT_TRUE(IMechanicExtensions::IsActivated(*mechanics[AgeMechanic::Clothes]));
}

TEST_F(TurnsManagerTest, AgeWindowsHoldBothEnds) {
  const auto hero = MakeHero();
  MakeSession({{"schoolMinAge", 6}, {"schoolMaxAge", 17}, {"jobMinAge", 18}, {"jobMaxAge", 65}, {"petMinAge", 3}, {"petMaxAge", 3}});
  const auto settings = GameplaySettings::Current();
  ASSERT_NE(settings, nullptr);
  struct Case {
    int age;
    bool school;
    int schoolClass;
    bool moreThanSchool;
    bool pet;
  };
  // The class is age - 6 + 1, so 6 gives 1 and 17 gives 12. Below school age it isn't held at 0
  // (age 2 gives -3), but above it stays at 12. At 17 the hero is still of school age and already
  // counts as more than that. The pet window of 3 to 3 holds for exactly one age.
  const std::vector<Case> cases = {
      {2, false, -3, false, false}, {3, false, -2, false, true}, {5, false, 0, false, false}, {6, true, 1, false, false},
      {17, true, 12, true, false},  {18, false, 12, true, false}, {40, false, 12, true, false},
  };
  for (const Case& c : cases) {
    // The settings are fetched once and their methods take no age, so each call has to read the
    // hero's present age.
    hero->SetAge(c.age);
    EXPECT_EQ(settings->IsSchoolAge(), c.school) << c.age;
    EXPECT_EQ(settings->CurrentSchoolClass(), c.schoolClass) << c.age;
    EXPECT_EQ(settings->IsMoreThenSchoolAge(), c.moreThanSchool) << c.age;
    EXPECT_EQ(settings->IsPetAge(), c.pet) << c.age;
  }
  for (const auto& [age, job] : std::vector<std::pair<int, bool>>{{17, false}, {18, true}, {65, true}, {66, false}})
    EXPECT_EQ(settings->IsJobAge(age), job) << age;
}

TEST(TurnSettingsTest, BuffsByAgeAndEffectsByWindow) {
  TurnSettings settings;
  settings.ReadDesignerFields(nlohmann::json{{"onTurnStartBuffs", {{{"buffId", "Teeth"}, {"age", 6}}, {{"buffId", "Voice"}, {"age", 13}},
                                                                   {{"buffId", "Growth"}, {"age", 6}}}},
                                             {"onTurnStartGameEffects", {{{"gameEffect", "Child"}, {"minAge", 0}, {"maxAge", 12}},
                                                                         {{"gameEffect", "Aging"}, {"minAge", 12}, {"maxAge", 99}}}}},
                              "Hero.json");
  // Buffs need the exact age, and all that share it are returned in list order; Voice, listed
  // between the two, is skipped.
  EXPECT_EQ(settings.GetStartBuffs(6), (std::vector<std::string>{"Teeth", "Growth"}));
  EXPECT_TRUE(settings.GetStartBuffs(7).empty());
  // Effects use windows that include both ends, so at 12 the first window is still open and the
  // second already is. At 100 both are closed.
  EXPECT_EQ(settings.GetStartGameEffects(12), (std::vector<std::string>{"Child", "Aging"}));
  EXPECT_EQ(settings.GetStartGameEffects(0), (std::vector<std::string>{"Child"}));
  EXPECT_TRUE(settings.GetStartGameEffects(100).empty());
}

}  // namespace
}  // namespace project::testing
