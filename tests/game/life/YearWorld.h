#pragma once

#include <memory>
#include <string>

#include "framework/entities/controllers/ECF.h"
#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyController.h"
#include "tests/game/life/LifeWorld.h"

namespace project::testing {

// A hero of age 20 with 10 action points a year and 100 money, and a session whose age windows the
// test writes; the running session is withdrawn after the test.
class YearWorld : public LifeWorld {
 protected:
  YearWorld() {
    AddBlueprint("Hero", nlohmann::json::array({
                             {{"component", "TypeComponent"}, {"value", {{"alias", 10004}}}},
                             {{"component", "RaceComponent"}, {"value", {{"raceId", "Human"}}}},
                             {{"component", "AgeStat"}, {"value", {{"baseValue", 20}, {"clampMin", true}, {"min", 0}}}},
                             {{"component", "HealthStat"}, {"value", {{"baseValue", 50}, {"clampMin", true}, {"min", 0}, {"max", 100}}}},
                             {{"component", "ActionPointsStat"}, {"value", {{"baseValue", 10}, {"clampMin", true}, {"min", 0}, {"max", 10}}}},
                             {{"component", "MoneyStat"}, {"value", {{"baseValue", 100}, {"clampMin", true}, {"min", 0}}}},
                         }));
  }
  // An entity of no particular kind, as a commitment or a mechanic has.
  core::EntityPtr PlainEntity() {
    if (!Find("Plain")) AddBlueprint("Plain", nlohmann::json::array());
    return game->CreateEntity("Plain");
  }

  ~YearWorld() override { core::RunningSession::SetControllerSource(nullptr); }

  std::shared_ptr<Hero> MakeHero() {
    const auto hero = core::ECF::CreateWithEntityBuilder<Hero>("Hero", game);
    hero->Initialize();
    return hero;
  }

  // A running session whose blueprint carries these gameplay settings.
  std::shared_ptr<core::SessionController> MakeSession(const nlohmann::json& gameplaySettings) {
    AddBlueprint("Session", nlohmann::json::array({
                                {{"component", "TypeComponent"}, {"value", {{"alias", 3013}}}},
                                {{"component", "GameplaySettings"}, {"value", gameplaySettings}},
                            }));
    const auto session = core::ECF::CreateWithEntityBuilder<core::SessionController>("Session", game);
    core::RunningSession::SetControllerSource([session] { return session; });
    return session;
  }
};

}  // namespace project::testing
