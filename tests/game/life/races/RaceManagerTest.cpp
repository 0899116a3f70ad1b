/*
 * Checks that the race manager creates its races from the listed blueprints in a new game, and
 * that after a load it finds them again through saved references. The fixture lists two valid
 * races among an id with no blueprint and one of another type. Each test creates the manager from
 * its blueprint and then calls Initialize, the step that creates or resolves the races.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/life/races/Race.h"
#include "game/life/races/RaceComponent.h"
#include "game/life/races/RaceManager.h"
#include "game/life/races/RacesComponent.h"
#include "tests/game/life/LifeWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

class RaceManagerTest : public LifeWorld {
 protected:
  void SetUp() override {
    for (const std::string id : {"Human", "Elf"})
      AddBlueprint(id, json::array({
                           {{"component", "TypeComponent"}, {"value", {{"alias", 10006}}}},
                           {{"component", "NameComponent"},
                            {"value", {{"localizableText", {{"defineNewKey", true}, {"localizationKey", id}, {"tempValue", id + "s"}}}}}},
                       }));
    // A blueprint whose entity is no race.
    AddBlueprint("Stone", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10014}}}}}));
    // The two unusable ids stand between the valid ones, so the test also shows that a failure
    // does not stop the races listed after it.
    AddBlueprint("Races", json::array({
                              {{"component", "TypeComponent"}, {"value", {{"alias", 10005}}}},
                              {{"component", "RacesComponent"}, {"value", {{"raceIds", {"Human", "Ghost", "Stone", "Elf"}}}}},
                          }));
  }

  // A null race becomes "none", which keeps its place in the list visible.
  static std::vector<std::string> Ids(const std::vector<std::shared_ptr<Race>>& races) {
    std::vector<std::string> ids;
    for (const auto& race : races) ids.push_back(race ? race->Id() : "none");
    return ids;
  }
};

TEST_F(RaceManagerTest, ANewGameCreatesTheListedRaces) {
  const auto manager = core::ECF::CreateWithEntityBuilder<RaceManager>("Races", game);
  std::shared_ptr<RaceManager> announced;
  // Subscribed between creation and Initialize, because the announcement is made during
  // Initialize.
  const auto subscription = core::EntityController::OnInitialized<RaceManager>(broker).Subscribe(
      [&](const std::shared_ptr<RaceManager>& inited) { announced = inited; });
  manager->Initialize();
  // The handler writes to a local variable by reference, so it is detached before that variable
  // goes out of scope.
  subscription->Dispose();

  EXPECT_EQ(announced, manager);
  EXPECT_EQ(Ids(manager->AllRaces()), (std::vector<std::string>{"Human", "Elf"}));
  EXPECT_EQ(manager->GetRace("Elf")->Name(), "Elfs");
  // Ids are compared with regard to case.
  EXPECT_EQ(manager->GetRace("elf"), nullptr);
  // A lookup by ids answers in the order asked and keeps a null for an unknown id, whereas the
  // list of all races leaves out those that failed.
  EXPECT_EQ(Ids(manager->GetRaces({"Elf", "Orc", "Human"})), (std::vector<std::string>{"Elf", "none", "Human"}));
  // The manager's entity keeps a reference to each created race; a load relies on these instead of
  // the blueprint list.
  EXPECT_EQ(core::EntityReferenceUtility::GetMultiRefs(*manager->GetEntity(), core::TypeAlias::Race)->Count(), 2);
  // Ghost has no blueprint; Stone's entity is made but is no race.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Ghost was not created.", "Stone was not created."}));

  // A creature finds its race through the running game's manager.
  EXPECT_EQ(RaceComponent("Human").GetRace(), manager->GetRace("Human"));
  // This component is not attached to any entity, so its ids too are resolved through the running
  // game, with a null for the unknown one.
  RacesComponent races;
  races.raceIds = {"Elf", "Orc"};
  EXPECT_EQ(Ids(races.Races()), (std::vector<std::string>{"Elf", "none"}));
}

TEST_F(RaceManagerTest, ALoadInitializesTheReferencedRacesAgain) {
  core::ECF::CreateWithEntityBuilder<RaceManager>("Races", game)->Initialize();
  const auto loaded = SavedAndLoaded(*game);
  game = loaded;
  // Drops the Ghost and Stone errors of the first Initialize, so that only errors from the load
  // are compared below.
  log.Clear();

  // One race entity is gone from the save.
  const auto elf = game->GetEntityByBlueprint("Elf");
  ASSERT_NE(elf, nullptr);
  // Read before the entity is destroyed, since the expected error names this guid.
  const std::int32_t elfGuid = elf->Guid();
  game->DestroyEntity(*elf);

  const auto managerEntity = game->GetEntitiesByType(core::TypeAlias::RaceManager).at(0);
  const auto manager = core::EntityBindingsUtility::MainController<RaceManager>(*managerEntity);
  manager->Initialize();
  // The missing race is logged and left out, although the blueprint for Elf still exists and could
  // have made a new one.
  EXPECT_EQ(Ids(manager->AllRaces()), (std::vector<std::string>{"Human"}));
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Can't find Race with guid " + std::to_string(elfGuid)}));
  // Nothing was created again.
  EXPECT_EQ(game->GetEntitiesByType(core::TypeAlias::Race).size(), 1u);
}

}  // namespace
}  // namespace project::testing
