/*
 * Builds a game with one hero and lets a test describe a buff, register it as a blueprint and put
 * it on that hero. The constructor makes the hero; a test then fills a BuffSpec, hands it to
 * AddBuff under an id and passes the same id to Apply. AddBuff has to run before Apply, which is
 * given nothing but the id. Applied and AppliedIds read the hero's side, while EntitiesOfBuffs
 * counts in the whole game, so the two can be compared.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "game/events/buffs/AppliedBuffsController.h"
#include "game/events/buffs/Buff.h"
#include "tests/game/events/EventsWorld.h"

namespace project::testing {

// A game with a hero who takes buffs, and buff blueprints written as designers write them.
class BuffsWorld : public EventsWorld {
 protected:
  // Runs after the EventsWorld constructor, so the hero already exists when a derived fixture's
  // own constructor body or SetUp starts.
  BuffsWorld() {
    // A hero with a purse, action points and room for two pets.
    AddBlueprint("Hero", nlohmann::json::array({
                             {{"component", "TypeComponent"}, {"value", {{"alias", 10004}}}},
                             {{"component", "MoneyStat"}, {"value", {{"baseValue", 100}, {"clampMin", true}, {"min", 0}}}},
                             {{"component", "ActionPointsStat"}, {"value", {{"baseValue", 10}, {"clampMin", true}, {"min", 0}, {"max", 10}}}},
                             {{"component", "PetsNumberStat"}, {"value", {{"baseValue", 2}}}},
                         }),
                 "Person");
    // Made builds the hero from the blueprint by name, so the blueprint has to be registered
    // first.
    hero = Made<Hero>("Hero");
    // +10 happiness for as long as it lives.
    AddBlueprint("PlusTenHappiness", nlohmann::json::array({
                                         {{"component", "TypeComponent"}, {"value", {{"alias", 3010}}}},
                                         {{"component", "StatIdComponent"}, {"value", {{"statId", 20023}}}},
                                         {{"component", "NumericalModifierSettings"}, {"value", {{"modificationRule", 2}, {"constant", 10}}}},
                                         {{"component", "InitializedComponent"}, {"value", {{"initializedControllers", {3008}}}}},
                                     }));
  }

  // A buff's blueprint, endless and of the dummy logic unless told otherwise.
  struct BuffSpec {
    // Setters return the spec itself, so calls chain on a temporary: AddBuff("Hex",
    // BuffSpec().Turns(3).Curse(2)). The temporary lives until that full expression ends, which is
    // long enough for AddBuff.
    BuffSpec& Turns(int value) { turns = value; return *this; }
    BuffSpec& Blocks(std::vector<std::string> ids) { blocks = std::move(ids); return *this; }
    BuffSpec& Curse(int curseLevel) { isCurse = true; level = curseLevel; return *this; }
    // The game-effects logic gives the buffed entity one happiness point a year; the stat-modifier
    // logic adds 10 happiness while applied.
    BuffSpec& Logic(core::TypeAlias alias) { logic = alias; return *this; }
    BuffSpec& With(nlohmann::json builder) { extra.push_back(std::move(builder)); return *this; }

    int turns = 0;
    std::vector<std::string> blocks;
    bool isCurse = false;
    int level = 0;
    core::TypeAlias logic = core::TypeAlias::DummyBuffLogic;
    nlohmann::json extra = nlohmann::json::array();
  };

  // Writes the spec out as a component list and registers it without a parent blueprint. The id
  // doubles as the localization key, and a curse named "Hex" gets "LiftHex" as its remove event; a
  // plain buff gets an empty event id.
  void AddBuff(const std::string& id, const BuffSpec& spec) {
    auto builders = nlohmann::json::array({
        {{"component", "TypeComponent"}, {"value", {{"alias", 10028}}}},
        {{"component", "InitializedComponent"}, {"value", {{"initializedControllers", {static_cast<int>(spec.logic)}}}}},
        {{"component", "NameComponent"}, {"value", {{"localizableText", {{"localizationKey", id}}}}}},
        {{"component", "BuffSettings"}, {"value", {{"numberOfTurns", spec.turns}, {"blockedBuffsIds", spec.blocks}}}},
        {{"component", "CurseComponent"}, {"value", {{"isCurse", spec.isCurse}, {"level", spec.level}, {"curseRemoveEventId", spec.isCurse ? "Lift" + id : ""}}}},
    });
    // These two logics take their data from a component of their own, so it is added just for
    // them.
    if (spec.logic == core::TypeAlias::GameEffectsBuffLogic)
      builders.push_back({{"component", "GameEffectsComponent"},
                          {"value", {{"gameEffects", {{{"kind", "StatGameEffect"}, {"targetAlias", 1015}, {"statAlias", 20023}, {"floatValue", 1}}}}}}});
    if (spec.logic == core::TypeAlias::StatModifierBuffLogic)
      builders.push_back({{"component", "ModifierComponent"}, {"value", {{"modifier", "PlusTenHappiness"}}}});
    // Extra components go in last, after those the spec itself produced, in the order of the With
    // calls.
    for (const auto& builder : spec.extra) builders.push_back(builder);
    AddBlueprint(id, builders);
  }

  std::shared_ptr<Buff> Apply(const std::string& id) { return Buff::TryCreateAndActivateBuff(id, hero->GetEntity(), hero->GetEntity()); }
  std::shared_ptr<AppliedBuffsController> Applied() const { return hero->GetEntity()->GetExisting<AppliedBuffsController>(); }
  // Keeps the order of Buffs() and does not merge duplicates: two listed buffs with one id give
  // that id twice.
  std::vector<std::string> AppliedIds() const {
    std::vector<std::string> ids;
    for (const auto& buff : Applied()->Buffs()) ids.push_back(buff->Id());
    return ids;
  }
  std::size_t EntitiesOfBuffs() const { return game->GetEntitiesByType(core::TypeAlias::Buff).size(); }

  std::shared_ptr<Hero> hero;
};

}  // namespace project::testing
