/*
 * Ties a stat to its owning entity and, after a base change, rebuilds the current value either
 * through the owner's modifiers controller or by a plain reset.
 */
#include "framework/services/stats/StatComponent.h"

#include "framework/entities/core/Entity.h"
#include "framework/services/modifiers/ModifiersController.h"

namespace core {

std::shared_ptr<ModifiersController> StatComponent::GetModifiersController() {
  if (auto cached = modifiersController.lock()) return cached;
  const auto owner = entity.lock();
  // An entity outside every live dimension (a signal's data, a test record) has no controllers.
  if (!owner || owner->GetDimensionName() == DimensionName::None || owner->GetDimensionName() == DimensionName::Test)
    return nullptr;
  auto found = owner->GetExisting<ModifiersController>();
  modifiersController = found;
  return found;
}

void StatComponent::OnAfterCreated(Entity& owner) {
  // Attached first, since Changed needs the owner to publish on; the reset then comes before
  // Changed so that listeners read the new value.
  entity = owner.weak_from_this();
  ResetToBase();
  Changed();
}

void StatComponent::OnAfterLoaded(Entity& owner) { entity = owner.weak_from_this(); }

void StatComponent::RebuildFromBase() {
  if (const auto controller = GetModifiersController()) {
    controller->UpdateModifiers(*this);
    return;
  }
  // Also the path of an unattached stat: its current value still follows the base, but nothing is
  // published.
  ResetToBase();
  Changed();
}

}  // namespace core
