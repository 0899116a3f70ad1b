/*
 * Draws a whole number between min and max, both included, and stores it as the tenure, replacing
 * any earlier value.
 */
#include "game/life/generation/strategies/TenureGenStrategy.h"

#include "game/life/creatures/TenureComponent.h"
#include "game/life/generation/GenerationDraws.h"

namespace project {

void TenureGenStrategy::OnGenerate(core::Entity& entity, const core::EntityPtr&) {
  entity.GetOrAdd<TenureComponent>()->tenure = GenerationDraws::IntInclusive(min, max);
}

// Equal bounds are accepted and stand for a fixed tenure.
void TenureGenStrategy::CheckData(std::vector<std::string>& problems) const {
  if (min > max) problems.push_back("min above max");
}

}  // namespace project
