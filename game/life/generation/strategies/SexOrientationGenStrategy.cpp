/*
 * Makes one weighted draw and stores its subject; when the draw yields nothing, no component is
 * added or changed.
 */
#include "game/life/generation/strategies/SexOrientationGenStrategy.h"

#include "game/life/social/SexOrientationComponent.h"

namespace project {

void SexOrientationGenStrategy::OnGenerate(core::Entity& entity, const core::EntityPtr&) {
  if (const auto subject = GetRandomSubject()) entity.GetOrAdd<SexOrientationComponent>()->sexOrientation = *subject;
}

}  // namespace project
