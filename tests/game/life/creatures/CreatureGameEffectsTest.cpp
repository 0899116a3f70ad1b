/*
 * Checks which effects a creature asks for, and when, by installing a recorder as the static
 * effects calculator. Each call is kept as a pair of effect id and invoking entity in the order of
 * arrival, so the comparisons cover order and invoker as well.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "game/life/creatures/Npc.h"
#include "game/life/turns/GameEffectsByIdLookup.h"
#include "tests/game/life/LifeWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;
using Calls = std::vector<std::pair<std::string, core::EntityPtr>>;

class CreatureGameEffectsTest : public LifeWorld {
 protected:
  CreatureGameEffectsTest() {
    GameEffectsByIdLookup::SetCalculator([this](const std::string& id, const core::EntityPtr& invoker) { calls.emplace_back(id, invoker); });
  }
  // The recorder captures this fixture, so it is withdrawn before calls is destroyed.
  ~CreatureGameEffectsTest() override { GameEffectsByIdLookup::SetCalculator(nullptr); }

  Calls calls;
};

TEST_F(CreatureGameEffectsTest, ACreatureTakesItsCreationEffectsOnceAndTheEffectsOfItsAgeEachYear) {
  AddBlueprint("Person", json::parse(R"([
    {"component": "TypeComponent", "value": {"alias": 10003}},
    {"component": "AgeStat", "value": {"baseValue": 17}},
    {"component": "TurnSettings", "value": {
      "onCreatedGameEffects": ["Welcome", "Gift"],
      "onTurnStartGameEffects": [{"gameEffect": "Young", "minAge": 0, "maxAge": 17}, {"gameEffect": "Adult", "minAge": 18, "maxAge": 64},
                                 {"gameEffect": "Always", "minAge": 0, "maxAge": 200}]}}
  ])"));
  const auto npc = core::ECF::CreateWithEntityBuilder<Npc>("Person", game);
  npc->Initialize();
  EXPECT_TRUE(calls.empty()) << "initializing takes no effect";
  npc->OnCreated();
  const core::EntityPtr self = npc->GetEntity();
  EXPECT_EQ(calls, (Calls{{"Welcome", self}, {"Gift", self}}));
  calls.clear();
  // At age 17 the first start takes "Young" (0 to 17) and "Always". The turn's end makes the
  // creature 18, so the second start takes "Adult" (18 to 64) and "Always"; both ends of a range
  // are included.
  npc->OnTurnStart();
  npc->OnTurnEnd();
  npc->OnTurnStart();
  EXPECT_EQ(calls, (Calls{{"Young", self}, {"Always", self}, {"Adult", self}, {"Always", self}}));

  // Without the game effects in the game the effects are skipped.
  GameEffectsByIdLookup::SetCalculator(nullptr);
  calls.clear();
  npc->OnCreated();
  npc->OnTurnStart();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace project::testing
