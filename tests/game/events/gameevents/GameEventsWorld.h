#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventNotifications.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/TurnsManager.h"
#include "tests/game/events/EventsWorld.h"

namespace project::testing {

// A running game with a hero, a turns manager and events written as designer blueprints; what the
// notification stack is shown and told to hide is recorded by the instances' event ids.
class GameEventsWorld : public EventsWorld {
 protected:
  GameEventsWorld() {
    AddBlueprint("TurnsManager", nlohmann::json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10022}}}}}));
    GameEventNotifications::Install([this](const std::shared_ptr<GameEventInstance>& instance) { shown.push_back(IdOf(instance)); },
                                    [this](const std::shared_ptr<GameEventInstance>& instance) { hidden.push_back(IdOf(instance)); });
  }
  ~GameEventsWorld() override {
    GameEventNotifications::Clear();
    GameEventsQueueLookup::Clear();
  }

  static std::string IdOf(const std::shared_ptr<GameEventInstance>& instance) {
    const auto event = instance ? instance->GetGameEvent() : nullptr;
    return event ? event->Id() : "?";
  }

  // An outcome leading straight to the event of the id ("" leads nowhere).
  static nlohmann::json Direct(const std::string& next = {}) { return {{"type", 0}, {"directGameEventId", next}}; }
  // An outcome only taken while the hero's health is at least the minimum.
  static nlohmann::json HealthAtLeast(float min, const std::string& next = {}) {
    nlohmann::json outcome = Direct(next);
    outcome["hasRestrictions"] = true;
    outcome["restrictions"] = {
        {"hasHeroRestriction", true},
        {"heroRestriction",
         {{"typedPrerequisites",
           nlohmann::json::array({{{"type", 0}, {"prerequisite", {{"kind", "StatPrerequisite"}, {"targetStatAlias", 20024}, {"restrictMin", true}, {"min", min}}}}})}}}};
    return outcome;
  }

  // An event blueprint whose name is its id; settings in the designers' form, plus other builders.
  void Event(const std::string& id, const nlohmann::json& settings, nlohmann::json builders = nlohmann::json::array()) {
    builders.push_back({{"component", "TypeComponent"}, {"value", {{"alias", 10021}}}});
    builders.push_back({{"component", "NameComponent"}, {"value", {{"localizableText", {{"localizationKey", id}}}}}});
    builders.push_back({{"component", "GameEventSettings"}, {"value", settings}});
    AddBlueprint(id, builders);
  }

  // The manager of the catalog, made and initialized as a new game does.
  std::shared_ptr<GameEventsManager> MakeManager(const std::vector<std::string>& ids, const nlohmann::json& ageEvents = nlohmann::json::array()) {
    AddBlueprint("GameEventsManager", nlohmann::json::array({
                                          {{"component", "TypeComponent"}, {"value", {{"alias", 10020}}}},
                                          {{"component", "GameEventsIdsComponent"}, {"value", {{"ids", ids}, {"ageEvents", ageEvents}}}},
                                      }));
    const auto made = core::ECF::CreateWithEntityBuilder<GameEventsManager>("GameEventsManager", game);
    made->Initialize();
    return made;
  }

  std::shared_ptr<TurnsManager> MakeTurns() {
    const auto made = core::ECF::CreateWithEntityBuilder<TurnsManager>("TurnsManager", game);
    made->Initialize();
    return made;
  }

  // The current instance answered with its event's outcome at the index.
  void Answer(std::size_t outcome) {
    const auto current = manager->CurrentInstance();
    ASSERT_NE(current, nullptr);
    current->FinishAndLaunchOutcome(&current->GetGameEvent()->Settings().outcomes.at(outcome));
  }

  std::vector<std::string> QueuedIds() const {
    std::vector<std::string> ids;
    for (const core::EntityId& id : manager->Queue()) {
      const auto entity = core::EntityBindingsUtility::Entity(id);
      ids.push_back(entity ? IdOf(core::EntityBindingsUtility::MainController<GameEventInstance>(*entity)) : "?");
    }
    return ids;
  }

  std::shared_ptr<GameEventsManager> manager;
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
};

}  // namespace project::testing
