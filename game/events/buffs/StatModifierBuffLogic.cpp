/*
 * Makes a stat modifier entity when the buff starts, hands it to the target's ModifiersController,
 * and disables it when the buff stops. The modifier is held only weakly, while a reference on the
 * buff's entity lets OnAfterLoaded find it again without building a second one.
 */
#include "game/events/buffs/StatModifierBuffLogic.h"

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/controllers/EntityDisableUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/modifiers/ModifierComponent.h"
#include "framework/services/modifiers/ModifiersController.h"
#include "framework/services/modifiers/StatModifier.h"
#include "platform/core/Log.h"

namespace project {

void StatModifierBuffLogic::SetEntity(const core::EntityPtr& entity) {
  BuffLogic::SetEntity(entity);
  modifierComponent = entity->GetShared<core::ModifierComponent>();
}

void StatModifierBuffLogic::OnAfterLoaded() {
  const core::EntityPtr modifierEntity = core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::StatModifier);
  // Stays null when there is no reference or the referenced entity is not a stat modifier.
  modifier = modifierEntity ? std::dynamic_pointer_cast<core::StatModifier>(core::EntityBindingsUtility::MainController(*modifierEntity))
                            : nullptr;
}

void StatModifierBuffLogic::StartApplying() {
  // Relies on the Target reference that Buff::TryCreateAndActivateBuff adds before activation.
  const core::EntityPtr target = core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::Target);
  if (!modifierComponent || !target) {
    platform::Log::Error(e->ToString() + " has no stat modifier or no target to apply it to");
    return;
  }
  const core::MainControllerPtr created = core::ECF::CreateWithEntityBuilder(modifierComponent->modifier);
  const auto made = std::dynamic_pointer_cast<core::StatModifier>(created);
  if (!made) {
    platform::Log::Error(modifierComponent->modifier + " wasn't found in Asset Database.");
    // Something was built but it is no stat modifier, so its entity is removed again.
    if (created) {
      created->Disable();
      core::EntityDisableUtility::DestroyEntity(*created->GetEntity());
    }
    return;
  }
  modifier = made;
  // Recorded on the buff's entity because the weak pointer itself is not saved.
  core::EntityReferenceUtility::AddRef(*e, made->GetEntity(), core::TypeAlias::StatModifier);
  // Gets the target's modifiers controller, creating it if the target has none yet.
  target->GetOrInit<core::ModifiersController>()->AddModifier(made);
}

void StatModifierBuffLogic::StopApplying() {
  // If the modifier is already gone, the lock gives null and there is nothing left to disable.
  if (const auto applied = modifier.lock()) applied->Disable();
  modifier.reset();
}

}  // namespace project
