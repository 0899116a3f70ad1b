/*
 * Checks that skills, pets and curses find their events by id in the manager's catalog, and that a
 * pet keeps to its yearly number of events. The constructor only adds blueprints, and each test
 * makes the manager itself. That lets the first test look ids up both before and after a catalog
 * exists, while the second follows one pet event through the queue and into the next year.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/events/buffs/Buff.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetStatusComponent.h"
#include "game/life/skills/Skill.h"
#include "tests/game/events/gameevents/GameEventsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

// A skill's abilities, a pet's own event and a curse's lifting event are the catalog's events of the
// ids their designer data names; an id the catalog lacks gives nothing.
class EventsNamedByOtherMechanicsTest : public GameEventsWorld {
 protected:
  EventsNamedByOtherMechanicsTest() {
    for (const char* id : {"Spell", "Bark", "LiftHex"}) Event(id, {{"outcomes", json::array({Direct()})}});
    // Spell stands on both sides of the unknown Forgotten, so the list read back has to keep
    // order, duplicates and gaps.
    AddBlueprint("Magic", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10026}}}},
                                       {{"component", "SkillSettings"}, {"value", {{"abilities", {"Spell", "Forgotten", "Spell"}}}}}}));
    // With a limit of 1, the second launch within a year is already one too many.
    AddBlueprint("Pup", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10043}}}},
                                     {{"component", "PetStatusComponent"}, {"value", {{"petGameEventId", "Bark"}, {"maxPetEventsPerYear", 1}}}}}),
                 "Person");
    // Hex and Glow differ only in isCurse. Both name LiftHex, so a missing event on Glow can come
    // only from that flag.
    for (const auto& [id, isCurse] : std::vector<std::pair<std::string, bool>>{{"Hex", true}, {"Glow", false}})
      AddBlueprint(id, json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10028}}}},
                                    {{"component", "InitializedComponent"}, {"value", {{"initializedControllers", {10048}}}}},
                                    {{"component", "BuffSettings"}, {"value", json::object()}},
                                    {{"component", "CurseComponent"},
                                     {"value", {{"isCurse", isCurse}, {"level", 1}, {"curseRemoveEventId", "LiftHex"}}}}}));
  }
};

TEST_F(EventsNamedByOtherMechanicsTest, TheirIdsLeadToTheCatalogsEvents) {
  const auto skill = Made<Skill>("Magic");
  const auto pup = Made<Pet>("Pup");
  const auto hero = Made<Hero>("Hero");
  // The list has one entry for each id in the settings, found or not, so an ability keeps its
  // position.
  EXPECT_EQ(skill->Abilities(), (std::vector<core::MainControllerPtr>{nullptr, nullptr, nullptr})) << "no catalog yet";
  EXPECT_EQ(pup->PetGameEvent(), nullptr);

  // Skill and pup were made before this manager and still find their events now, so the earlier
  // empty answers are not remembered.
  manager = MakeManager({"Spell", "Bark", "LiftHex"});
  const auto abilities = skill->Abilities();
  ASSERT_EQ(abilities.size(), 3u);
  EXPECT_EQ(abilities[0], manager->GetElementById("Spell"));
  EXPECT_EQ(abilities[1], nullptr) << "an unknown id gives an empty entry";
  EXPECT_EQ(abilities[2], abilities[0]);
  EXPECT_EQ(pup->PetGameEvent(), manager->GetElementById("Bark"));

  const auto hex = Buff::TryCreateAndActivateBuff("Hex", hero->GetEntity(), hero->GetEntity());
  const auto glow = Buff::TryCreateAndActivateBuff("Glow", hero->GetEntity(), hero->GetEntity());
  ASSERT_NE(hex, nullptr);
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(hex->CurseRemoveGameEvent(), manager->GetElementById("LiftHex"));
  EXPECT_EQ(glow->CurseRemoveGameEvent(), nullptr) << "a buff that is no curse lifts nothing";
  // The id is hidden too, although the blueprint of Glow names LiftHex.
  EXPECT_EQ(glow->CurseRemoveGameEventId(), "");
}

// A pet launches its own event about itself, as often a year as its record allows.
TEST_F(EventsNamedByOtherMechanicsTest, APetsEventIsAboutThePetAndLimitedPerYear) {
  manager = MakeManager({"Spell", "Bark", "LiftHex"});
  const auto hero = Made<Hero>("Hero");
  const auto pup = Made<Pet>("Pup");
  EXPECT_TRUE(pup->CanLaunchPetEvent());
  pup->LaunchPetEvent();
  EXPECT_EQ(QueuedIds(), std::vector<std::string>{"Bark"});
  ASSERT_NE(manager->CurrentInstance(), nullptr);
  // The pet is the target and there is no invoker. The launch also raises the count in the pet's
  // record from 0 to 1, which uses up the year's allowance.
  EXPECT_EQ(manager->CurrentInstance()->Target(), pup->GetEntity());
  EXPECT_EQ(manager->CurrentInstance()->Invoker(), nullptr);
  EXPECT_EQ(pup->GetPetStatusComponent()->currentNumberOfPetEvents, 1);

  EXPECT_FALSE(pup->CanLaunchPetEvent());
  // Emptied so that the single error compared below must come from the second launch.
  log.Clear();
  pup->LaunchPetEvent();
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Something went wrong."});
  // The refused launch leaves the queue as it was, with the one Bark from before.
  EXPECT_EQ(QueuedIds(), std::vector<std::string>{"Bark"});
  // The end of the turn alone renews the allowance. The first Bark is still queued and unanswered,
  // and that does not block it.
  pup->OnTurnEnd();
  EXPECT_TRUE(pup->CanLaunchPetEvent()) << "a new year, a new event";
}

}  // namespace
}  // namespace project::testing
