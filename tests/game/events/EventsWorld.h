/*
 * Provides the fixture that the events tests build on: a running game, a few character blueprints,
 * a controllable random source and helpers for making creatures and records. The constructor
 * installs the random source and adds the blueprints, and a test then turns a blueprint id into an
 * initialised creature with Made, or JSON into a record with Record. Random source and mechanic
 * hooks are set through static calls, so the destructor takes them back before the next test.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/life/records/RecordSlot.h"
#include "game/events/restrictions/RestrictionCandidates.h"
#include "game/events/restrictions/RestrictingEvents.h"
#include "game/events/effects/HeroBuffsModifiers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/IRandomRange.h"
#include "tests/game/life/LifeWorld.h"

namespace project::testing {

// Every real-number draw answers the value set last.
class FixedRandom final : public platform::IRandomRange {
 public:
  // Whole-number draws ignore the stored value and are not counted. They give the lower bound.
  int Range(int min, int) override { return min; }
  float Range(float, float) override {
    ++draws;
    return value;
  }
  float value = 0;
  // Lets a test check how many real-number draws the code made, and so whether it drew at all.
  int draws = 0;
};

// A running game with a hero and characters made from blueprints in the designers' form, a fixed
// random source, and the seams of the mechanics that are not here withdrawn after each test.
class EventsWorld : public LifeWorld {
 protected:
  EventsWorld() {
    // The random member is declared further down but has its initialiser, so it already exists
    // when this body runs.
    platform::EngineRandom::Set(random);
    AddBlueprint("Person", nlohmann::json::array({
                               Stat("HealthStat", 80, 100),
                               {{"component", "AgeStat"}, {"value", {{"baseValue", 20}, {"clampMin", true}, {"min", 0}}}},
                           }));
    AddBlueprint("Hero", nlohmann::json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10004}}}}}), "Person");
    // Friend and Stranger differ only in their id, which gives tests two separate characters of
    // the same type.
    AddBlueprint("Friend", nlohmann::json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10003}}}}}), "Person");
    AddBlueprint("Stranger", nlohmann::json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10003}}}}}), "Person");
  }
  ~EventsWorld() override {
    // A source left in place would outlive its test and be asked by the next one in the same
    // process.
    platform::EngineRandom::Set(nullptr);
    RestrictionCandidates::ClearSources();
    RestrictingEvents::SetEventSource(nullptr);
    RestrictingEvents::SetTurnSource(nullptr);
    HeroBuffsModifiers::SetSource(nullptr);
  }

  static nlohmann::json Stat(const std::string& name, float base, float max) {
    // The value is clamped at both ends, from 0 to max. AgeStat above is written out by hand
    // because it has no upper limit.
    return {{"component", name}, {"value", {{"baseValue", base}, {"clampMin", true}, {"min", 0}, {"clampMax", true}, {"max", max}}}};
  }

  template <class T>
  std::shared_ptr<T> Made(const std::string& id) {
    // The cast gives null both when nothing was created and when the creature is of another type.
    // Either way the throw ends the test with the id in its message, before a null pointer is
    // used.
    const auto creature = std::dynamic_pointer_cast<T>(core::ECF::CreateWithEntityBuilder(id, game));
    if (!creature) throw std::logic_error(id + " made no such creature");
    creature->Initialize();
    return creature;
  }

  // A record of family T read from designer JSON, as a blueprint's field holds one.
  template <class T>
  std::shared_ptr<T> Record(const nlohmann::json& json) {
    return RecordSlot<T>::ReadFile(json, "test.json");
  }

  bool Logged(const std::string& error) const {
    const auto errors = log.Errors();
    // Compares whole lines, so a test has to give the full text of the error and not a part of it.
    return std::find(errors.begin(), errors.end(), error) != errors.end();
  }

  static std::string Positive() { return core::RichTextHelper().GreenPositiveColorTag(); }
  static std::string Negative() { return core::RichTextHelper().RedNegativeColorTag(); }

  // Shared with EngineRandom, so a test can set the value or read the count here while the game
  // draws from the same object.
  std::shared_ptr<FixedRandom> random = std::make_shared<FixedRandom>();
};

}  // namespace project::testing
