#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/entities/controllers/EntityController.h"
#include "framework/entities/references/EntityIdSet.h"
#include "platform/reactive/ReactiveCollection.h"

namespace core {

class StatComponent;
class StatModifier;

using StatModifierPtr = std::shared_ptr<StatModifier>;

// The modifiers acting on an entity, grouped by the stat they target, and the rebuild of a stat's
// current value from its base through them. A stat's modifiers are always applied by ascending rule
// (Multiply, AddOrSubtractFromBase, AddOrSubtractConstant, SetToValue), equal rules in the order they
// were added, so every rebuild of the same base and modifiers gives the same value. The ids of the
// modifier entities live in the entity's multi references under StatModifier and are saved with it.
class ModifiersController final : public EntityController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ModifiersController;

  ModifiersController() = default;
  explicit ModifiersController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void Initialize() override;
  // Rebuilds the cache from the saved ids; nothing is applied again: stats keep their saved values.
  void OnAfterLoaded() override;
  // Every modifier is disabled and every affected stat returns to its base.
  void Disable() override;

  // Every modifier acting on the entity, in the order they were added.
  const platform::ReactiveCollection<StatModifierPtr>& AllModifiers() const { return allModifiers; }

  // Targets, initializes, records and applies the modifier, then starts its expiry. A modifier
  // already recorded is left alone; one whose blueprint lists no modifier logic is logged, disabled
  // and never recorded.
  void AddModifier(const StatModifierPtr& modifier);
  // Takes the modifier out and rebuilds its stat from the rest. One not recorded is left alone.
  void RemoveModifier(const StatModifier& modifier);
  // The entity's own stat of the alias (never the blueprint's), or nothing. A component of that
  // alias that is no stat raises InvalidCastException.
  std::shared_ptr<StatComponent> GetStatComponent(TypeAlias statId) const;
  // Rebuilds the stat from its base through its modifiers and announces it.
  void UpdateModifiers(StatComponent& statComponent) const;
  // Base, then the modifiers ordered by rule, then the change message; nothing for no stat.
  static void ApplyModifiers(StatComponent* statComponent, const std::vector<StatModifierPtr>* modifiers);

  StatModifierPtr GetStatModifier(TypeAlias statId, std::string_view modifierId) const;
  bool HasModifier(std::string_view modifierId) const;
  const std::vector<StatModifierPtr>* TryGetModifiers(TypeAlias statId) const;

  // Disables the stat's modifiers; false when it has none recorded.
  bool DisableAllModifiers(TypeAlias statId);
  // As DisableAllModifiers, then the stat returns to its base and is announced.
  void CancelAllModifiersForStat(TypeAlias statId);
  void CancelAllModifiersForAllStats();

 private:
  std::vector<StatModifierPtr>& AddToCache(const StatModifierPtr& modifier);

  platform::ReactiveCollection<StatModifierPtr> allModifiers;
  std::map<TypeAlias, std::vector<StatModifierPtr>> statModifiers;
  std::shared_ptr<EntityIdSet> modifiersReferences;
};

}  // namespace core
