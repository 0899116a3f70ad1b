/*
 * Builds stat modifiers from blueprints and hands them to a hero, for the modifier tests. The
 * blueprint methods register a named list of component builders, Modifier() turns such a name into
 * an entity in the game, and Add() passes it to the hero's ModifiersController. Modifiers() reads
 * the hero member at the time of the call, so a test that assigns another hero redirects the later
 * calls to it.
 */
#pragma once

#include <memory>
#include <string>

#include <fmt/format.h>

#include "framework/entities/controllers/ControllerCast.h"
#include "framework/entities/controllers/ECF.h"
#include "framework/entities/core/InitializedComponentBuilder.h"
#include "framework/entities/core/TypeComponentBuilder.h"
#include "framework/services/modifiers/ModifiersController.h"
#include "framework/services/modifiers/NumericalModifierSettingsBuilder.h"
#include "framework/services/modifiers/StatModifier.h"
#include "framework/services/modifiers/TimerModifierSettingsBuilder.h"
#include "framework/services/stats/StatIdComponentBuilder.h"
#include "tests/framework/services/stats/StatWorld.h"

namespace core::testing {

// A world with a hero and the means to make modifier entities as their blueprints build them.
class ModifierWorld : public StatWorld {
 public:
  // A blueprint of a numerical modifier of the stat; its name tells the rule and the amount.
  std::string NumericalBlueprint(TypeAlias stat, ModificationRule rule, float amount) {
    // The same arguments give the same name, and tests call this again just to get the name for
    // comparison with a modifier's id. Registering a name twice therefore has to stay harmless.
    const std::string name = fmt::format("{}-{}-{}", static_cast<int>(stat), static_cast<int>(rule), amount);
    auto settings = std::make_shared<NumericalModifierSettingsBuilder>();
    Configure(*settings->component, rule, amount);
    // The logic controller is listed in the blueprint, next to the settings it works with;
    // LogiclessBlueprint differs by leaving it out.
    Blueprint(name, {Type(), StatId(stat), settings, Logic(TypeAlias::NumericalModifierLogicController)});
    return name;
  }
  // A numerical modifier whose blueprint forgot its logic controller.
  std::string LogiclessBlueprint(TypeAlias stat) {
    // Rule and amount are fixed here, so the stat alone is enough to tell these blueprints apart.
    const std::string name = fmt::format("logicless-{}", static_cast<int>(stat));
    auto settings = std::make_shared<NumericalModifierSettingsBuilder>();
    Configure(*settings->component, ModificationRule::Multiply, 2);
    Blueprint(name, {Type(), StatId(stat), settings});
    return name;
  }
  std::string TimerBlueprint(const std::string& timerId, ModificationRule rule, float amount) {
    const std::string name = fmt::format("timer-{}-{}-{}", timerId, static_cast<int>(rule), amount);
    auto settings = std::make_shared<TimerModifierSettingsBuilder>();
    Configure(*settings->component, rule, amount);
    settings->component->timerId = timerId;
    // The stat is fixed to TimersComponent, since a timer modifier put on another stat raises; the
    // timer itself is picked by timerId.
    Blueprint(name, {Type(), StatId(TypeAlias::TimersComponent), settings, Logic(TypeAlias::TimerModifierLogicController)});
    return name;
  }

  // A new, not yet initialized modifier entity built from the blueprint, in the game.
  std::shared_ptr<StatModifier> Modifier(const std::string& blueprint) {
    // The controller is deliberately left uninitialized: AddModifier takes it in this state and
    // initializes it.
    return ControllerCast<StatModifier>(ECF::CreateWithEntityBuilder(blueprint, game));
  }
  std::shared_ptr<StatModifier> Modifier(TypeAlias stat, ModificationRule rule, float amount) {
    return Modifier(NumericalBlueprint(stat, rule, amount));
  }

  // Creates the hero's controller on first use and gives the same one afterwards, so tests need
  // not set it up first.
  std::shared_ptr<ModifiersController> Modifiers() { return hero->GetOrInit<ModifiersController>(); }
  std::shared_ptr<StatModifier> Add(TypeAlias stat, ModificationRule rule, float amount) {
    auto modifier = Modifier(stat, rule, amount);
    Modifiers()->AddModifier(modifier);
    return modifier;
  }

  // Runs while the fixture is constructed, after the StatWorld base and before SetUp, so what
  // AddedEntity uses must be ready by then.
  EntityPtr hero = AddedEntity(TypeAlias::Hero);

 private:
  // Sets every operand, so the rule alone decides which one counts.
  static void Configure(NumericalModifierSettings& settings, ModificationRule rule, float amount) {
    settings.modificationRule = rule;
    settings.multiplier = amount;
    settings.constant = amount;
    settings.valueToSet = amount;
  }
  static std::shared_ptr<ComponentBuilder> Type() {
    auto type = std::make_shared<TypeComponentBuilder>();
    // Tests find modifier entities in the game by this alias, for example when they initialize
    // them after a load.
    type->component->SetAlias(TypeAlias::StatModifier);
    return type;
  }
  static std::shared_ptr<ComponentBuilder> StatId(TypeAlias stat) {
    auto statId = std::make_shared<StatIdComponentBuilder>();
    statId->component->statId = stat;
    return statId;
  }
  static std::shared_ptr<ComponentBuilder> Logic(TypeAlias logic) {
    auto initialized = std::make_shared<InitializedComponentBuilder>();
    // Replaces the whole list, so the given logic controller is the only one named.
    initialized->component->initializedControllers = {logic};
    return initialized;
  }
};

}  // namespace core::testing
