/*
 * Writes the gender drawn by the weighted base class; a draw without a result leaves the entity
 * untouched.
 */
#include "game/life/generation/strategies/GenderGenStrategy.h"

#include "game/life/creatures/GenderComponent.h"

namespace project {

void GenderGenStrategy::OnGenerate(core::Entity& entity, const core::EntityPtr&) {
  if (const auto subject = GetRandomSubject()) entity.GetOrAdd<GenderComponent>()->gender = *subject;
}

}  // namespace project
