#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/events/effects/stat/StatGameEffect.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "game/life/relations/RelationsController.h"
#include "tests/game/lifesim/RepositoryWorld.h"
#include "tests/support/lifesim/LifeRun.h"

namespace project::lifesim {
namespace {

// The repository's pack played by the headless driver.
class PackLifeTest : public ::testing::Test {
 protected:
  // Plays whole years until the hero reaches the age (or dies).
  static void PlayTo(LifeRun& run, int age) {
    while (run.Game().GetHero()->Age() < age && run.PlayYear()) {
    }
  }

  HeadlessWorld& world = RepositoryWorld();
};

// Whether an event, or an event one of its outcomes leads to, raises the target's romance or records
// the hero's night with it.
bool IsRomantic(const GameEvent& event, const GameEventsManager& events) {
  std::vector<const GameEventSettings*> reached = {&event.Settings()};
  for (const Outcome& outcome : event.Settings().outcomes)
    for (const std::string& id : outcome.FollowUpIds())
      if (const auto next = events.GetElementById(id)) reached.push_back(&next->Settings());
  for (const GameEventSettings* settings : reached)
    for (const auto& effect : settings->gameEffects) {
      if (!effect) continue;
      if (effect->Kind() == "SexWithGameEffect") return true;
      const auto stat = std::dynamic_pointer_cast<const StatGameEffect>(effect.Get());
      if (stat && stat->statAlias == core::TypeAlias::RomanceStat && stat->targetAlias == core::TypeAlias::Target) return true;
    }
  return false;
}

TEST_F(PackLifeTest, RomanceIsOfferedToAdultsOutsideTheFamilyAndNeverToAParent) {
  LifeRun run(world, LifeSettings{.seed = 4, .checkInvariants = false});
  run.Begin();
  PlayTo(run, 25);
  const auto hero = run.Game().GetHero();
  const auto events = run.Game().Events();
  ASSERT_EQ(hero->Age(), 25);
  std::set<std::string> romantic;
  for (const auto& event : events->InteractionGameEvents())
    if (IsRomantic(*event, *events)) romantic.insert(event->Id());
  ASSERT_GE(romantic.size(), 4u) << "the pack's dates, kisses, flirts and nights";

  // A friend of the hero's age is an adult outside the family.
  const auto friends = hero->Relations()->GetAliveNpcs("Friend");
  std::vector<std::shared_ptr<Npc>> parents = hero->Relations()->GetAliveNpcs("Mother");
  for (const auto& father : hero->Relations()->GetAliveNpcs("Father")) parents.push_back(father);
  ASSERT_FALSE(friends.empty());
  ASSERT_FALSE(parents.empty());
  std::set<std::string> offeredToAFriend;
  for (const auto& friendNpc : friends)
    for (const auto& event : events->GetAcceptableEvents(friendNpc->GetEntity(), false))
      if (romantic.count(event->Id())) offeredToAFriend.insert(event->Id());
  EXPECT_FALSE(offeredToAFriend.empty()) << "romance is offered to some adult friend";
  for (const auto& parent : parents)
    for (const auto& event : events->GetAcceptableEvents(parent->GetEntity(), true))
      EXPECT_FALSE(romantic.count(event->Id())) << event->Id() << " is offered to " << parent->FullName();
}

// Everyone grows old: a mother of 90 loses health year by year, dies within a few years and is
// buried with a death event about her.
TEST_F(PackLifeTest, CharactersAgeToDeathAndTheirDeathIsMarked) {
  LifeRun run(world, LifeSettings{.seed = 9, .checkInvariants = false});
  run.Begin();
  const auto hero = run.Game().GetHero();
  const auto mothers = hero->Relations()->GetAliveNpcs("Mother");
  ASSERT_EQ(mothers.size(), 1u);
  const auto mother = mothers.front();
  mother->SetAge(90);
  const float healthAt90 = mother->GetHealthStat()->Current();
  ASSERT_TRUE(run.PlayYear());
  EXPECT_LT(mother->GetHealthStat()->Current(), healthAt90) << "old age costs health every year";
  for (int year = 0; year < 20 && mother->Status() != CharacterStatus::Dead && run.PlayYear(); ++year) {
  }
  ASSERT_EQ(mother->Status(), CharacterStatus::Dead) << "still alive at " << mother->Age();
  EXPECT_LE(mother->Age(), 105);
  run.PlayYear();
  const auto events = run.Game().Events();
  bool marked = false;
  for (const auto& instance : events->FinishedInstances())
    if (instance->Target() == mother->GetEntity() && instance->GetGameEvent() &&
        TriggerTypesExtensions::IsOfType(instance->GetGameEvent()->Settings().tags, Tags::Death))
      marked = true;
  EXPECT_TRUE(marked) << "no death event about the mother";
}

}  // namespace
}  // namespace project::lifesim
