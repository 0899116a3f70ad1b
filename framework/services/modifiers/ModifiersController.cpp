/*
 * Keeps an entity's stat modifiers and recomputes a stat whenever its set of modifiers changes.
 * Three records must agree: the saved id set, the flat list of all modifiers and the lists per
 * stat. Adding fills them and rebuilds the stat; removing takes the modifier out of them and
 * rebuilds again. Stats are recomputed from the base instead of being undone step by step, so
 * removal needs no inverse operation.
 */
#include "framework/services/modifiers/ModifiersController.h"

#include <algorithm>
#include <typeinfo>

#include <fmt/format.h>

#include "framework/entities/core/Entity.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/modifiers/StatModifier.h"
#include "framework/services/stats/StatComponent.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace core {

namespace {

// Compares addresses, so another modifier with the same blueprint name stays in the list.
void Erase(std::vector<StatModifierPtr>& list, const StatModifier& modifier) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const StatModifierPtr& item) { return item.get() == &modifier; });
  if (found != list.end()) list.erase(found);
}

}  // namespace

void ModifiersController::Initialize() {
  statModifiers.clear();
  modifiersReferences = EntityReferenceUtility::GetMultiRefs(*e, TypeAlias::StatModifier);
}

// Refills the lists from the saved ids without calling ApplyModifiers or Apply.
void ModifiersController::OnAfterLoaded() {
  if (!modifiersReferences) Initialize();
  const std::vector<EntityId> ids = modifiersReferences->Items();
  for (const EntityId& id : ids) {
    const EntityPtr modifierEntity = EntityBindingsUtility::Entity(id);
    if (!modifierEntity) {
      platform::Log::Error(fmt::format("{}: the modifier entity {} no longer exists", ToString(), id.ToString()));
      continue;
    }
    // A save naming an entity that is no modifier loses that entry only.
    const auto modifier = std::dynamic_pointer_cast<StatModifier>(EntityBindingsUtility::MainController(*modifierEntity));
    if (!modifier) {
      platform::Log::Error(fmt::format("{}: the entity {} recorded as a modifier is none", ToString(), modifierEntity->ToString()));
      continue;
    }
    AddToCache(modifier);
  }
}

void ModifiersController::Disable() { CancelAllModifiersForAllStats(); }

// Creates the stat's list on first use; both lists keep the order of adding, and duplicates must
// be ruled out by the caller.
std::vector<StatModifierPtr>& ModifiersController::AddToCache(const StatModifierPtr& modifier) {
  std::vector<StatModifierPtr>& list = statModifiers[modifier->StatId()];
  list.push_back(modifier);
  allModifiers.Add(modifier);
  return list;
}

// The target is set before initialization, and the id is recorded only once a logic controller is
// known to exist.
void ModifiersController::AddModifier(const StatModifierPtr& modifier) {
  if (!modifier) throw platform::ArgumentException("AddModifier needs a modifier");
  if (!modifiersReferences) Initialize();
  const EntityId id = modifier->GetEntity()->Id();
  if (modifiersReferences->Contains(id)) return;
  // The bindings hold this controller; an unlinked one leaves the modifier to find the target's own.
  modifier->SetModificationTarget(e, e->GetExisting<ModifiersController>());
  modifier->Initialize();
  // Its logic is found by the initialization. Recorded without one, the modifier would break every
  // later rebuild of the stat, and the save with it.
  if (!modifier->GetModifierLogicController()) {
    platform::Log::Error(fmt::format("{}: the stat modifier {} has no modifier logic controller in its blueprint and is refused",
                                     ToString(), modifier->ModifierId()));
    // The id is not recorded yet, so a RemoveModifier call reached from disabling returns at once.
    modifier->Disable();
    return;
  }
  modifiersReferences->Add(id);
  AddToCache(modifier);
  // If the entity lacks this stat, the rebuild does nothing, yet the modifier stays recorded and
  // its expiration is still started.
  const auto stat = GetStatComponent(modifier->StatId());
  ApplyModifiers(stat.get(), TryGetModifiers(modifier->StatId()));
  modifier->Apply();
}

// Removing the id first doubles as the membership test, so a repeated or nested call ends here.
// The per-stat list is found through the modifier's current StatId, which therefore must not
// change while it is recorded.
void ModifiersController::RemoveModifier(const StatModifier& modifier) {
  if (!modifiersReferences || !modifiersReferences->Remove(modifier.GetEntity()->Id())) return;
  for (std::size_t i = 0; i < allModifiers.Count(); ++i)
    if (allModifiers[i].get() == &modifier) {
      allModifiers.RemoveAt(i);
      break;
    }
  // Copied out before the erase, which may release the last shared pointer to the modifier.
  const TypeAlias statId = modifier.StatId();
  const auto list = statModifiers.find(statId);
  if (list != statModifiers.end()) Erase(list->second, modifier);
  const auto stat = GetStatComponent(statId);
  ApplyModifiers(stat.get(), TryGetModifiers(statId));
}

std::shared_ptr<StatComponent> ModifiersController::GetStatComponent(TypeAlias statId) const {
  const ComponentPtr component = e->GetInstanceComponent(statId);
  if (!component) return nullptr;
  auto stat = std::dynamic_pointer_cast<StatComponent>(component);
  if (!stat) {
    const Component& found = *component;
    throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                     platform::TypeName(typeid(found)), platform::TypeNameOf<StatComponent>()));
  }
  return stat;
}

// A stat with no recorded list is still reset to its base and announced.
void ModifiersController::UpdateModifiers(StatComponent& statComponent) const {
  ApplyModifiers(&statComponent, TryGetModifiers(statComponent.StatId()));
}

// Works on a sorted copy, so the stored list keeps the order of adding, and the stable sort uses
// that order for equal keys. With base 10, Multiply by 2, a 0.5 share of the base and a constant
// 3, the value goes 20, 25, 28, whichever was added first.
void ModifiersController::ApplyModifiers(StatComponent* statComponent, const std::vector<StatModifierPtr>* modifiers) {
  if (!statComponent) return;
  statComponent->ResetToBase();
  if (modifiers) {
    std::vector<StatModifierPtr> ordered = *modifiers;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const StatModifierPtr& a, const StatModifierPtr& b) { return a->OrderKey() < b->OrderKey(); });
    for (const auto& modifier : ordered) modifier->ModifyStat(*statComponent);
  }
  statComponent->Changed();
}

// With several modifiers of the same id on the stat, the earliest added is returned.
StatModifierPtr ModifiersController::GetStatModifier(TypeAlias statId, std::string_view modifierId) const {
  const auto* list = TryGetModifiers(statId);
  if (!list) return nullptr;
  for (const auto& modifier : *list)
    if (modifier->ModifierId() == modifierId) return modifier;
  return nullptr;
}

// Searches across all stats, unlike GetStatModifier.
bool ModifiersController::HasModifier(std::string_view modifierId) const {
  for (std::size_t i = 0; i < allModifiers.Count(); ++i)
    if (allModifiers[i]->ModifierId() == modifierId) return true;
  return false;
}

// The pointer refers into the map and is invalid once the stat's entry is erased.
const std::vector<StatModifierPtr>* ModifiersController::TryGetModifiers(TypeAlias statId) const {
  const auto found = statModifiers.find(statId);
  return found == statModifiers.end() ? nullptr : &found->second;
}

// Does not touch the stat's value; CancelAllModifiersForStat does that. An entry whose list is
// already empty still yields true.
bool ModifiersController::DisableAllModifiers(TypeAlias statId) {
  const auto found = statModifiers.find(statId);
  if (found == statModifiers.end()) return false;
  // Disabling a modifier can lead back to RemoveModifier, so the loop runs over a copy that also
  // keeps the modifiers alive.
  const std::vector<StatModifierPtr> copy = found->second;
  found->second.clear();
  for (const auto& modifier : copy) {
    // With the id gone before Disable, a nested RemoveModifier returns early and the stat is not
    // rebuilt once per modifier.
    if (modifiersReferences) modifiersReferences->Remove(modifier->GetEntity()->Id());
    allModifiers.Remove(modifier);
    modifier->Disable();
  }
  return true;
}

void ModifiersController::CancelAllModifiersForStat(TypeAlias statId) {
  if (!DisableAllModifiers(statId)) return;
  const auto stat = GetStatComponent(statId);
  // Null stands for no modifiers: the stat is reset to its base and the change is announced once.
  ApplyModifiers(stat.get(), nullptr);
  statModifiers.erase(statId);
}

void ModifiersController::CancelAllModifiersForAllStats() {
  // The stat ids are gathered first because each cancellation erases its map entry, which would
  // invalidate the iterator of a direct loop.
  std::vector<TypeAlias> stats;
  for (const auto& [statId, list] : statModifiers) stats.push_back(statId);
  for (const TypeAlias statId : stats) CancelAllModifiersForStat(statId);
}

}  // namespace core
