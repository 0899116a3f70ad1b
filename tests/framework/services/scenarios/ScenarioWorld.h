/*
 * Builds the game state that scenario tests run in and points the global lookups at it, so
 * framework code reaches the fixture's dimensions, broker and time system. A test first fills the
 * database with blueprints through StartDatabase, then creates and enables a tutorial or a
 * scenario from them. Seconds moves clock and engine forward together, and Said reads the outcome
 * from the log. The lookups outlive the object, so the destructor has to reset them.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/input/InputController.h"
#include "framework/services/scenarios/Scenario.h"
#include "framework/services/scenarios/Tutorial.h"
#include "framework/services/time/ServerTimeController.h"
#include "framework/services/time/TimeCounter.h"
#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemLookup.h"
#include "framework/services/time/TimerClock.h"
#include "platform/reactive/MessageBroker.h"
#include "tests/framework/services/AssetWorld.h"

namespace core::testing {

// A running game for scenarios: the Game and GameTemp worlds on one broker, a running time system fed
// by the frames, the scene's input controller, and blueprints of scenarios and tutorials written as
// designers write them.
class ScenarioWorld : public AssetWorld {
 protected:
  explicit ScenarioWorld(std::filesystem::path dataFolder = {}) : AssetWorld(std::move(dataFolder)) {
    // The sources capture this and read the members at each call, so a replaced member is seen at
    // once.
    DimensionsUtility::SetSource(DimensionName::Game, [this] { return game; });
    DimensionsUtility::SetSource(DimensionName::GameTemp, [this] { return gameTemp; });
    for (const DimensionName name : {DimensionName::Game, DimensionName::GameTemp})
      DimensionsUtility::SetBrokerSource(name, [this] { return broker; });
    // NewTutorial and NewScenario name no dimension, while ScenarioOf searches game, so game has
    // to be the current one.
    Dimension::SetCurrent(game);
    platform::SceneObject::Create("ServerTime")->AddComponent<ServerTimeController>();
    platform::SceneObject::Create("TimeCounter")->AddComponent<TimeCounter>();
    timeSystem = ECF::CreateWithNewEntity<TimeSystem>(gameTemp);
    timeSystem->Initialize();
    TimeSystemLookup::SetSource([this] { return timeSystem; });
    timeSystem->RunTime();
    input = platform::SceneObject::Create("Input")->AddComponent<InputController>();
    engine.Tick(0.01f);
  }
  // The body runs before the members are destroyed, so the lookups let go of this while game,
  // broker and timeSystem still exist.
  ~ScenarioWorld() override {
    TimeSystemLookup::SetSource(nullptr);
    TimerClock::SetSource(nullptr);
    DimensionsUtility::ClearSources();
    Dimension::SetCurrent(nullptr);
  }

  // Puts the type entry in front of the given builders. The argument must be a JSON array, since
  // insert by position throws on an object.
  static nlohmann::json Blueprint(const std::string& id, int alias, nlohmann::json builders) {
    nlohmann::json type = nlohmann::json::object();
    type["component"] = "TypeComponent";
    type["value"] = {{"alias", alias}};
    builders.insert(builders.begin(), type);
    return {{"assetId", id}, {"assetLoadType", "Project"}, {"type", "core::EntityBuilder"}, {"asset", {{"componentBuilders", builders}}}};
  }
  static nlohmann::json ScenarioBlueprint(const std::string& id, int priority, nlohmann::json triggers, nlohmann::json steps) {
    // The outer braces make a one-element array around the component object, which Blueprint needs
    // for its insert.
    return Blueprint(id, 10001, {{{"component", "ScenarioStepsComponent"},
                                  {"value", {{"priority", priority}, {"triggers", std::move(triggers)}, {"steps", std::move(steps)}}}}});
  }
  static nlohmann::json TutorialBlueprint(const std::vector<std::string>& scenarios) {
    return Blueprint("Tutorial", 10002, {{{"component", "ScenariosComponent"}, {"value", {{"scenarios", scenarios}}}}});
  }
  // A step that writes the text to the log.
  static nlohmann::json Say(const std::string& text) { return {{"kind", "DebugMessageStep"}, {"name", text}, {"message", text}}; }

  void StartDatabase(std::vector<nlohmann::json> rows) { Start(Database(rows)); }

  std::shared_ptr<Tutorial> NewTutorial() {
    auto tutorial = ECF::CreateWithEntityBuilder<Tutorial>("Tutorial");
    // A failed creation shows the logged errors as test failures and gives null; NewScenario has
    // no such check, so its id must be in the database.
    if (!tutorial) {
      for (const auto& line : log.Errors()) ADD_FAILURE() << line;
      return nullptr;
    }
    tutorial->Initialize();
    return tutorial;
  }
  std::shared_ptr<Scenario> NewScenario(const std::string& id) {
    auto scenario = ECF::CreateWithEntityBuilder<Scenario>(id);
    scenario->Initialize();
    return scenario;
  }
  // The scenario made from the blueprint and still in the game, or nothing.
  std::shared_ptr<Scenario> ScenarioOf(const std::string& id) {
    // A scenario that has finished and removed itself gives null, which tests use as the sign that
    // it is gone.
    const auto entity = game->GetEntityByBlueprint(id);
    return entity ? EntityBindingsUtility::MainController<Scenario>(*entity) : nullptr;
  }
  void Seconds(float seconds) {
    // Frames last 0.05 s, so 1.1 s is 22 frames. Adding 0.5 rounds to the nearest count; plain
    // truncation could lose a frame to float error.
    for (int frame = 0; frame < static_cast<int>(seconds * 20 + 0.5f); ++frame) {
      clock->Advance(0.05);
      engine.Tick(0.05f);
    }
  }
  // The texts the steps said, in order.
  std::vector<std::string> Said() const { return log.Infos(); }

  std::shared_ptr<Dimension> game = std::make_shared<Dimension>(DimensionName::Game);
  std::shared_ptr<Dimension> gameTemp = std::make_shared<Dimension>(DimensionName::GameTemp);
  std::shared_ptr<platform::MessageBroker> broker = std::make_shared<platform::MessageBroker>();
  std::shared_ptr<TimeSystem> timeSystem;
  std::shared_ptr<InputController> input;
};

}  // namespace core::testing
