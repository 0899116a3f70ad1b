/*
 * Runs a modifier entity from targeting to expiry. ModifiersController sets the target,
 * initializes the modifier, has it change the stat through its logic controller and then starts
 * the expiration. Expiry ends in Disable, and DisableSendMessages takes the modifier out of the
 * target's controller so that the stat is rebuilt without it.
 */
#include "framework/services/modifiers/StatModifier.h"

#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/expirations/ExpirationController.h"
#include "framework/services/modifiers/ModifierLogicController.h"
#include "framework/services/modifiers/ModifiersController.h"
#include "framework/services/stats/StatComponent.h"
#include "framework/services/stats/StatIdComponent.h"
#include "platform/core/Exceptions.h"

namespace core {

void StatModifier::SetEntity(const EntityPtr& entity) {
  MainController::SetEntity(entity);
  statIdComponent = entity->Get<StatIdComponent>();
}

// The entity is destroyed last, after the base class has finished disabling.
void StatModifier::Disable() {
  MainController::Disable();
  DestroyEntity();
}

// None stands for a modifier entity without a StatIdComponent.
TypeAlias StatModifier::StatId() const { return statIdComponent ? statIdComponent->statId : TypeAlias::None; }

void StatModifier::SetStatId(TypeAlias statId) {
  if (!statIdComponent) statIdComponent = e->GetOrAdd<StatIdComponent>();
  statIdComponent->statId = statId;
}

bool StatModifier::IsActive() const { return expirationController && expirationController->IsActive(); }

// Returns a reference, so the fallback for a missing blueprint component is a static empty string
// that outlives the call.
const std::string& StatModifier::ModifierId() {
  if (!blueprintComponent) blueprintComponent = e->Get<BlueprintComponent>();
  static const std::string none;
  return blueprintComponent ? blueprintComponent->blueprintName : none;
}

// Throws before initialization or when the blueprint has no logic, which would break the sort in
// ApplyModifiers.
std::int32_t StatModifier::OrderKey() const {
  if (!modifierLogicController) throw platform::InvalidOperationException(ToString() + " has no modifier logic controller");
  return modifierLogicController->OrderKey();
}

// The weak pointer is only a cache. When it is empty, the target is found again through the
// reference that SetModificationTarget stored under Stat; the result may be null.
EntityPtr StatModifier::ExpiringMessageTarget() {
  if (auto target = modifierTarget.lock()) return target;
  EntityPtr referenced = EntityReferenceUtility::GetRef(*e, TypeAlias::Stat);
  modifierTarget = referenced;
  return referenced;
}

// Before initialization there is no expiration controller, and the time left reads as the maximum.
TimeSpan StatModifier::TimeTillExpired() const {
  return expirationController ? expirationController->TimeTillExpired() : TimeSpan::MaxValue();
}

// Held weakly, so the modifier does not keep its target's controller alive; an empty cache is
// refilled from the target, if one is found.
std::shared_ptr<ModifiersController> StatModifier::GetModifiersController() {
  if (auto cached = modifiersController.lock()) return cached;
  const EntityPtr target = ExpiringMessageTarget();
  if (!target) return nullptr;
  auto found = target->GetOrInit<ModifiersController>();
  modifiersController = found;
  return found;
}

void StatModifier::OnExpired() { Disable(); }

// The controller may be null; GetModifiersController then asks the target for it.
void StatModifier::SetModificationTarget(const EntityPtr& entity, const std::shared_ptr<ModifiersController>& controller) {
  modifierTarget = entity;
  modifiersController = controller;
  EntityReferenceUtility::AddRef(*e, entity, TypeAlias::Stat);
}

void StatModifier::ModifyStat(StatComponent& stat) {
  if (!modifierLogicController) throw platform::InvalidOperationException(ToString() + " has no modifier logic controller");
  modifierLogicController->ModifyStat(stat);
}

// Differs from StartExpirationManually only in the start kind it passes on.
void StatModifier::Apply() { RequireExpiration().StartExpiration(ExpirationStarts::OnApply); }

void StatModifier::StartExpirationManually() { RequireExpiration().StartExpiration(ExpirationStarts::Manually); }

void StatModifier::CancelExpiration() { RequireExpiration().CancelExpiration(); }

// The controller is set by PrimeInitialization, so starting or cancelling an expiration earlier
// throws.
ExpirationController& StatModifier::RequireExpiration() const {
  if (!expirationController) throw platform::InvalidOperationException(ToString() + " is not initialized: it has no expiration controller");
  return *expirationController;
}

void StatModifier::PrimeInitialization() {
  expirationController = e->GetOrInit<ExpirationController>();
  const auto logics = EntityBindingsUtility::GetControllersExceptMain<ModifierLogicController>(*e);
  // Only the first logic controller is used; with none the pointer is null and AddModifier refuses
  // the modifier.
  modifierLogicController = logics && !logics->empty() ? logics->front() : nullptr;
}

void StatModifier::DisableSendMessages() {
  if (ExpiringMessageTarget()) {
    // This shared pointer keeps the modifier alive while RemoveModifier drops the ones in its
    // lists.
    const auto self = std::dynamic_pointer_cast<StatModifier>(weak_from_this().lock());
    if (const auto controller = GetModifiersController(); controller && self) controller->RemoveModifier(*self);
  }
  // The base step runs last, when the stat has already been rebuilt without this modifier.
  MainController::DisableSendMessages();
}

}  // namespace core
